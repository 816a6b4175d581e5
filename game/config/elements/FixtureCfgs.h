#pragma once

#include "game/config/CollectorTargetType.h"
#include "game/config/Direction.h"
#include "game/config/elements/ElementCfg.h"

namespace game {

/// An umbrella that fills with the colours matched beside it.
class UmbrellaCfg : public ElementCfg {
    void layOut(ElementCode& code) override;
};

/// A paper plane that charges with candies of its colour and then flies off in its direction.
class PlaneCfg : public ElementCfg {
public:
    PlaneCfg() { elementColor = ElementColor::Red; }

    Direction getDirection() const { return direction; }
    void setDirection(Direction value) { direction = value; }
    int getTotalLevel() const { return totalLevel; }
    void setTotalLevel(int value) { totalLevel = value; }
    int getCollectOrder() const { return collectOrder; }
    void setCollectOrder(int value) { collectOrder = value; }

private:
    void layOut(ElementCode& code) override;

    Direction direction = Direction::Up;
    int totalLevel = 3;
    int collectOrder = 0;
};

/// A vacuum cleaner facing one way.
class VacuumsCfg : public ElementCfg {
public:
    Direction getDirection() const { return direction; }
    void setDirection(Direction value) { direction = value; }

private:
    void layOut(ElementCode& code) override;

    Direction direction = Direction::Up;
};

/// A toy box that opens and closes.
class ToyBoxCfg : public ElementCfg {
public:
    bool getIsOpen() const { return isOpen; }
    void setIsOpen(bool value) { isOpen = value; }

private:
    void layOut(ElementCode& code) override;

    bool isOpen = false;
};

/// A candy that blasts its surroundings each time it has collected enough of one kind.
class BlastCandyCfg : public ElementCfg {
public:
    static std::string getTargetFrameName(BlastCandyTargetType type);
    static std::string getAniSkinName(BlastCandyTargetType type);

    BlastCandyTargetType getTargetType() const { return targetType; }
    void setTargetType(BlastCandyTargetType value) { targetType = value; }
    int getTargetNum() const { return targetNum; }
    void setTargetNum(int value) { targetNum = value; }

private:
    void layOut(ElementCode& code) override;

    BlastCandyTargetType targetType = BlastCandyTargetType::RedCandy;
    int targetNum = 1;
};

/// A globe that charges beside matches.
class GlobeCfg : public ElementCfg {
public:
    static std::string getAniSkinName(ElementColor color);

    int getGlobeLevel() const { return globeLevel; }
    void setGlobeLevel(int value) { globeLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int globeLevel = 1;
};

/// A statue that only specials and boosters can chip.
class StatueCfg : public ElementCfg {
public:
    int getStatueLevel() const { return statueLevel; }
    void setStatueLevel(int value) { statueLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int statueLevel = 1;
};

/// A laser that fires in its direction.
class LaserCfg : public ElementCfg {
public:
    Direction getDirection() const { return direction; }
    void setDirection(Direction value) { direction = value; }

private:
    void layOut(ElementCode& code) override;

    Direction direction = Direction::Right;
};

}  // namespace game
