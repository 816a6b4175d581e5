// The bonus at the end of a won level: the moves left become specials, and every special is fired.

#include <algorithm>
#include <functional>

#include "engine/core/Random.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/GameData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/level/elements/CoverData.h"
#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/SryupSprite.h"

namespace game {

namespace {

constexpr float kSecondsBetweenSpecials = 0.1f;
constexpr float kChangeAfterArrow = 0.1f;
/// One candy in so many is left as it is by each pass.
constexpr float kOneLeftIn = 5;

// False both when no level is running and when the player has skipped the bonus.
bool isBonusWanted() {
    const GameData* run = rules().getCurrentGameData();
    return run && !run->getIsLastBonusSkipped();
}

/// The free pieces of a class in the window whose record passes a test.
template <class Piece, class Test>
std::vector<Piece*> freePieces(CandyLayer& board, Test test) {
    std::vector<Piece*> pieces = board.spritesInArea<Piece>();
    // isFree is asked first, so the test sees only records of free pieces.
    std::erase_if(pieces, [&](Piece* piece) { return !isFree(piece) || !test(*piece->getData()); });
    return pieces;
}

/// The arrows follow each other ever faster.
float arrowDelay(int index) { return index * std::max(0.3f - 0.01f * index, 0.15f); }

int scoreInCombo(ElementSprite* piece) { return rules().getScore(piece->getElementData(), 1, rules().getCombo()); }

}  // namespace

bool CandyLayer::clearLeftSryup() {
    if (!isBonusWanted()) return false;
    bool began = false;
    const auto isExposed = [](const SryupData& syrup) { return syrup.getCanClear(); };
    for (SryupSprite* sprite : freePieces<SryupSprite>(*this, isExposed)) {
        SryupData* syrup = sprite->getData();
        // At level 1 a single clear finishes the syrup, however many layers it had.
        syrup->setSryupLevel(1);
        syrup->setClearByElementData(nullptr);
        syrup->setClearByGroupID(ClearableElementData::kNoGroup);
        syrup->setClearCause(ClearCause::NearOther);
        sprite->clear();
        // Counts only syrup that has really left the idle state, so a refused clear does not hold
        // up the bonus.
        began = began || !syrup->isIdle();
    }
    return began;
}

bool CandyLayer::doLastBonus(GameData* run) {
    // Syrup goes first. Once some of it is clearing, the remaining moves and the specials are left
    // for a further call.
    if (clearLeftSryup()) return true;
    auto candies = freePieces<CandySprite>(*this, std::mem_fn(&CandyData::canPlacedEffect));
    // With nothing to convert, the specials already on the board are fired directly.
    if (!run || run->getMoves() < 1 || candies.empty()) return clearLastBonus();

    // With 23 candies the limit is 4.6, so the loop stops at 4 left and 19 are changed. Given 30
    // moves, 11 remain. Below five candies the limit is under one, and all may be changed.
    const float kept = candies.size() / kOneLeftIn;
    float lastArrival = 0;
    for (int index = 0; run->getMoves() > 0 && kept < candies.size(); ++index) {
        // Picks at random and removes the candy from the list, which is what brings the loop to
        // its end.
        CandySprite* candy = rng::take(candies);
        run->setMoves(run->getMoves() - 1);
        const float arrival = rules().playLeftStepArrowAnimation(candy->getWorldCenter(), arrowDelay(index));
        // The draw relies on the order of EffectType: the values between RowStripe and Bomb must
        // all be suitable as a bonus.
        const auto type = static_cast<EffectType>(
            rng::between(static_cast<int>(EffectType::RowStripe), static_cast<int>(EffectType::Bomb)));
        candyToEffectWithAni(candy, type, arrival + kChangeAfterArrow, CandyToEffectAniType::Change);
        // Flight times may differ, so the last arrow sent need not be the last to arrive.
        lastArrival = std::max(lastArrival, arrival);
    }
    laterInThisMove(lastArrival, [this] { clearLastBonus(); });
    return true;
}

bool CandyLayer::clearLastBonus() {
    // Asked again here because doLastBonus may call this after a delay, and the bonus can have
    // been skipped by then.
    if (!isBonusWanted()) return false;
    const auto canFire = [](const EffectData& special) {
        return special.getEffectType() != EffectType::None && special.getCanClear();
    };
    auto specials = freePieces<EffectSprite>(*this, canFire);
    // Noted now, since the loop empties the list.
    const bool any = !specials.empty();
    for (int index = 0; !specials.empty(); ++index) {
        EffectSprite* special = rng::take(specials);
        const EffectType type = special->getData()->getEffectType();
        // A type without a firing cause of its own goes as SameColor. The specials are 0.1 s
        // apart, so the fourth goes at 0.3 s.
        stampHit(special, {causeOfFiring(type).value_or(ClearCause::SameColor), index * kSecondsBetweenSpecials});
        scoreAt(special, scoreInCombo(special));
        special->clear();
    }
    return any;
}

// Pays for the specials without firing them: the pieces stay on the board and only the score
// changes.
void CandyLayer::addScoreWhenLastBonusSkipped() {
    if (!rules().getCurrentGameData()) return;
    // Relies on the order of CandyEffect, where the values after Jelly stand for specials.
    const auto carriesSpecial = [](const CandyData& candy) { return candy.getEffectType() > CandyEffect::Jelly; };
    auto candies = freePieces<CandySprite>(*this, carriesSpecial);
    while (!candies.empty()) {
        CandySprite* candy = rng::take(candies);
        scoreAt(candy, 2 * scoreInCombo(candy));
    }
}

}  // namespace game
