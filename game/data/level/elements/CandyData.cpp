/*
 * Turns the colour and effect of candies and specials into sprite names, match types and collect
 * types. A candy that is becoming a special borrows its picture: it asks EffectData for a frame
 * first and falls back on its own when the answer is empty. An empty name is thus the signal
 * between the two classes that there is no special to show. Jelly outranks colour when a candy is
 * collected, but plays no part in matching.
 */
#include "game/data/level/elements/CandyData.h"

#include "engine/core/Text.h"
#include "game/board/GameController.h"
#include "game/config/elements/PieceCfgs.h"

namespace game {

CandyData::CandyData(const CandyCfg* cfg) : MoveableElementData(kType, kLooseMatching) { initWithCfg(cfg); }

void CandyData::initWithCfg(const CandyCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    effectType = cfg->getEffectType();
}

std::string CandyData::getFrameName(ElementColor color, CandyEffect effect) {
    switch (effect) {
        case CandyEffect::None: return format("GameLayer/Candys/candy_%d.png", static_cast<int>(color));
        case CandyEffect::Jelly: return format("GameLayer/Candys/jelly_%d.png", static_cast<int>(color));
    }
    // Reached only by a value outside the two cases. With no default label, compilers that check
    // enum switches can point here when a CandyEffect is added.
    return {};
}

std::string CandyData::getFrameName() const {
    // For an ordinary candy changingEffect is None, which yields an empty name, so its colour and
    // jelly decide the picture.
    std::string special = EffectData::getFrameName(changingEffect);
    return special.empty() ? getFrameName(getElementColor(), effectType) : special;
}

std::string CandyData::getCollectFrameName() const {
    // A jelly candy keeps its jelly picture when collected, even while it is turning into a
    // special; other candies are collected as they look.
    return isJelly() ? getFrameName(getElementColor(), effectType) : getFrameName();
}

std::string CandyData::getGuideLightName() const {
    if (isWrapped()) return {};
    return format(isJelly() ? "Guide/jellylight_%d.png" : "Guide/candylight_%d.png",
                  static_cast<int>(getElementColor()));
}

ElementMatchType CandyData::getMatchType() const { return matchTypeOf(getElementColor()); }

TargetCollectType CandyData::getCollectType() const {
    // Tested before the colour, so a red jelly candy counts as Jelly and not as RedCandy.
    if (isJelly()) return TargetCollectType::Jelly;
    switch (getElementColor()) {
        case ElementColor::Red: return TargetCollectType::RedCandy;
        case ElementColor::Yellow: return TargetCollectType::YellowCandy;
        case ElementColor::Blue: return TargetCollectType::BlueCandy;
        case ElementColor::Green: return TargetCollectType::GreenCandy;
        case ElementColor::Purple: return TargetCollectType::PurpleCandy;
        default: return TargetCollectType::None;
    }
}

EffectData::EffectData(const EffectCfg* cfg)
    : MoveableElementData(kType, {.canMove = true, .canExchange = true, .canClear = true}) {
    initWithCfg(cfg);
}

void EffectData::initWithCfg(const EffectCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    effectType = cfg->getEffectType();
}

std::string EffectData::getFrameName(EffectType type) {
    switch (type) {
        case EffectType::RowStripe: return "GameElement/row.png";
        case EffectType::ColumnStripe: return "GameElement/col.png";
        case EffectType::Bomb: return "GameElement/bomb.png";
        case EffectType::Missile:
            // The rule is asked on each call, so the same missile can change its picture when the
            // rule changes.
            return rules().showDoubleMissile() ? "GameElement/missileDouble.png" : "GameElement/missile.png";
        case EffectType::SameColor: return "GameLayer/Candys/samecolor.png";
        // None must end here with an empty name, because CandyData::getFrameName relies on it.
        default: return {};
    }
}

std::string EffectData::getFrameName() const { return getFrameName(effectType); }

}  // namespace game
