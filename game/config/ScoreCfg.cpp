/*
 * Works out the points of a cleared piece from a table of scores. The constructor reads the table
 * once: plain scores go into a map by name, combo multipliers and candy scores into small arrays.
 * getScore then adds up to two parts, a bonus by kind of piece when a guest collects it, and match
 * points if it is a candy. The named score getters look up one key through points, which gives 0
 * for an absent key.
 */
#include "game/config/ScoreCfg.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/config/CfgValue.h"
#include "game/data/level/elements/ElementDatas.h"

namespace game {

namespace {

constexpr int kSmallestMatch = 3;
constexpr int kLargestScoredMatch = 5;
constexpr int kFirstMultipliedCombo = 2;

std::array<int, 3> readCandyScores(CfgValue table) {
    return {table["count_3"].number(), table["count_4"].number(), table["count_5"].number()};
}

}  // namespace

ScoreCfg::ScoreCfg(VLDictionary* record) {
    const CfgValue in(record);
    for (const auto& [key, value] : in.entries()) scores[key] = value.number();
    // The table counts its combos from 1, so step 0 reads combo_1. A multiplier that is not above
    // 0 becomes 1, since a 0 would wipe out the candy's match points.
    for (int step = 0; step < kComboSteps; ++step) {
        const float times = in["ComboTimes"][format("combo_%d", step + 1)].real();
        comboTimes[step] = times > 0 ? times : 1;
    }
    normalCandyScores = readCandyScores(in["CandyScore"]["Normal"]);
    targetCandyScores = readCandyScores(in["CandyScore"]["Target"]);
}

int ScoreCfg::points(std::string_view key) const {
    const auto found = scores.find(key);
    return found == scores.end() ? 0 : found->second;
}

// Combos below 2 are not multiplied. Combo 2 takes the first stored multiplier, combo 6 the fifth,
// and a longer one such as 9 stays at the fifth.
float ScoreCfg::getComboScoreTime(int combo) const {
    return combo < kFirstMultipliedCombo ? 1 : comboTimes[std::min(combo - kFirstMultipliedCombo, kComboSteps - 1)];
}

int ScoreCfg::getScore(ElementData* element, int matchSize, int combo, bool forTarget) const {
    // A locked or wrapped piece earns nothing, not even the guest's bonus.
    if (!element || element->isLock() || element->getWrapperLevel() > 0) return 0;
    int score = forTarget ? targetBonus(element) : 0;
    if (element->getElementType() == ElementType::Candy) {
        // The size is clamped before it becomes an index: a match of 2 counts as 3 and gives index
        // 0, a match of 7 counts as 5 and gives index 2.
        const int base = normalCandyScores[std::clamp(matchSize, kSmallestMatch, kLargestScoredMatch) - kSmallestMatch];
        // Only the match points are multiplied, and the fraction is cut off: 25 points at 1.5 give
        // 37.
        score += static_cast<int>(static_cast<float>(base) * getComboScoreTime(combo));
    }
    return score;
}

int ScoreCfg::targetBonus(ElementData* element) const {
    switch (element->getElementType()) {
        case ElementType::Candy: {
            const auto* candy = elementCast<CandyData>(element);
            return candy && candy->getEffectType() == CandyEffect::Jelly ? getTargetJellyScore()
                                                                         : getTargetCandyScore();
        }
        case ElementType::Chocolate: {
            const auto* chocolate = elementCast<ChocolateData>(element);
            // Chocolate pays only at level 1 or below; at level 2 the bonus is 0. Nuts and syrup
            // follow the same rule.
            return chocolate && chocolate->getChocolateLevel() <= 1 ? getTargetChocoScore() : 0;
        }
        case ElementType::Nut: {
            const auto* nut = elementCast<NutData>(element);
            return nut && nut->getNutLevel() <= 1 ? getTargetNutScore() : 0;
        }
        case ElementType::Sryup: {
            const auto* syrup = elementCast<SryupData>(element);
            return syrup && syrup->getSryupLevel() <= 1 && syrup->getHasCherry() ? getTargetCherryScore() : 0;
        }
        case ElementType::Wool:
            return element->getElementStatus() == ElementStatus::Clearing ? getTargetWoolScore() : 0;
        case ElementType::Balloon: return getTargetJellyScore();
        case ElementType::Umbrella: return getTargetUmbrellaScore();
        case ElementType::Lamps: return getTargetLampsScore();
        case ElementType::ToyBox: return getTargetToyboxScore();
        case ElementType::Shrub: return getTargetShrubScore();
        case ElementType::Bottle: return getTargetBottleScore();
        case ElementType::Compass: return getTargetCompassScore();
        case ElementType::Statue: return getTargetStatueScore();
        case ElementType::Maltose: return getTargetMaltoseScore();
        case ElementType::HABalloon: return getTargetHABalloonScore();
        case ElementType::Cotton: return getTargetCottonScore();
        case ElementType::Puzzle: return getTargetPuzzleScore();
        case ElementType::Toaster: return getTargetBreadScore();
        default: return 0;
    }
}

}  // namespace game
