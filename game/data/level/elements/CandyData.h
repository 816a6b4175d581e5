#pragma once

#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class CandyCfg;
class EffectCfg;

/// A coloured candy, which may carry jelly.
class CandyData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Candy;

    explicit CandyData(const CandyCfg* cfg = nullptr);
    void initWithCfg(const CandyCfg* cfg);

    static std::string getFrameName(ElementColor color, CandyEffect effect);
    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    ElementMatchType getMatchType() const override;
    TargetCollectType getCollectType() const override;
    std::string getGuideLightName() const override;

    bool isJelly() const { return effectType == CandyEffect::Jelly; }
    /// Whether it is a plain candy that nothing holds, wraps or hides.
    bool canBeShuffled() const { return effectType == CandyEffect::None && !isLock() && !isWrapped() && !isHidden(); }
    /// Whether it is such a candy, and no special is waiting to take its place either.
    bool canPlacedEffect() const { return canBeShuffled() && getWillEffectType() == EffectType::None; }

    CandyEffect getEffectType() const { return effectType; }
    void setEffectType(CandyEffect value) { effectType = value; }
    /// The special that it is turning into, and already looks like.
    EffectType getChangingEffect() const { return changingEffect; }
    void setChangingEffect(EffectType value) { changingEffect = value; }

private:
    CandyEffect effectType = CandyEffect::None;
    EffectType changingEffect = EffectType::None;
};

/// A special candy. It matches nothing.
class EffectData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Effect;

    explicit EffectData(const EffectCfg* cfg = nullptr);
    void initWithCfg(const EffectCfg* cfg);

    static std::string getFrameName(EffectType type);
    std::string getFrameName() const override;

    EffectType getEffectType() const { return effectType; }
    void setEffectType(EffectType value) { effectType = value; }

private:
    EffectType effectType = EffectType::None;
};

}  // namespace game
