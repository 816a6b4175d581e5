#pragma once

#include "game/config/Direction.h"
#include "game/config/EffectType.h"
#include "game/config/elements/ElementCfg.h"

namespace game {

/// An ordinary candy, which may carry jelly.
class CandyCfg : public ElementCfg {
public:
    CandyEffect getEffectType() const { return effectType; }
    void setEffectType(CandyEffect value) { effectType = value; }

private:
    void layOut(ElementCode& code) override;

    CandyEffect effectType = CandyEffect::None;
};

/// A special candy.
class EffectCfg : public ElementCfg {
public:
    EffectType getEffectType() const { return effectType; }
    void setEffectType(EffectType value) { effectType = value; }

private:
    void layOut(ElementCode& code) override;

    EffectType effectType = EffectType::RowStripe;
};

/// A nut that falls like a candy and cracks beside a match.
class NutCfg : public ElementCfg {
public:
    int getNutLevel() const { return nutLevel; }
    void setNutLevel(int value) { nutLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int nutLevel = 1;
};

/// A balloon, which matches other balloons.
class BalloonCfg : public ElementCfg {
    void layOut(ElementCode& code) override;
};

/// A hat that matches like a candy of its colour and works along its column or its row.
class HatCfg : public ElementCfg {
public:
    bool getIsCol() const { return isCol; }
    void setIsCol(bool value) { isCol = value; }
    int getHatLevel() const { return hatLevel; }
    void setHatLevel(int value) { hatLevel = value; }

private:
    void layOut(ElementCode& code) override;

    bool isCol = true;
    int hatLevel = 1;
};

/// A bottle that fills up beside matches.
class BottleCfg : public ElementCfg {
public:
    static std::string getAniSkinName(ElementColor color);

    int getBottleLevel() const { return bottleLevel; }
    void setBottleLevel(int value) { bottleLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int bottleLevel = 1;
};

/// A compass, which takes hits only along the line of its needle.
class CompassCfg : public ElementCfg {
public:
    int getCompassLevel() const { return compassLevel; }
    void setCompassLevel(int value) { compassLevel = value; }
    Direction getCompassDirection() const { return compassDirection; }
    void setCompassDirection(Direction value) { compassDirection = value; }

private:
    void layOut(ElementCode& code) override;

    int compassLevel = 1;
    Direction compassDirection = Direction::Up;
};

/// A bottle of matcha, which spills butter.
class MatchaBottleCfg : public ElementCfg {
public:
    int getMatchaBottleLevel() const { return matchaBottleLevel; }
    void setMatchaBottleLevel(int value) { matchaBottleLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int matchaBottleLevel = 1;
};

/// A toaster, which gives toast to a guest.
class ToasterCfg : public ElementCfg {
    void layOut(ElementCode& code) override;
};

/// A drink that has to be brought down to a drink exit.
class DrinkCfg : public ElementCfg {
    void layOut(ElementCode& code) override;
};

}  // namespace game
