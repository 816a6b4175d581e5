#pragma once

#include <map>

#include "game/config/Direction.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class GlobeCfg;
class LaserCfg;
class StatueCfg;
class ToyBoxCfg;
class UmbrellaCfg;
class VacuumsCfg;

/// An umbrella, which takes one colour from each hit and is collected when it has all five.
class UmbrellaData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Umbrella;

    explicit UmbrellaData(const UmbrellaCfg* cfg = nullptr);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    void fillColor(ElementColor color) { filledColors[color] = true; }
    bool canFillWithColor(ElementColor color) const;
    bool isFull() const;

    const std::map<ElementColor, bool>& getFilledColor() const { return filledColors; }
    /// A colour that waits to be poured in by the next hit.
    ElementColor getFillColor() const { return nextColor; }
    void setFillColor(ElementColor value) { nextColor = value; }

private:
    std::map<ElementColor, bool> filledColors;
    ElementColor nextColor = ElementColor::None;
};

/// A globe, which takes a colour, charges, and then clears every candy of that colour.
class GlobeData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Globe;

    explicit GlobeData(const GlobeCfg* cfg = nullptr);
    void initWithCfg(const GlobeCfg* cfg);

    static std::string getFrameName(ElementColor color, int level);
    std::string getFrameName() const override;

    /// The colour that it goes back to; Unset for an empty globe.
    ElementColor getInitColor() const { return initColor; }
    void setInitColor(ElementColor value) { initColor = value; }
    /// The charge, 1 or 2.
    int getGlobeLevel() const { return globeLevel; }
    void setGlobeLevel(int value) { globeLevel = value; }
    bool getReleasePower() const { return releasePower; }
    void setReleasePower(bool value) { releasePower = value; }
    /// A colour for the next hit of an empty globe.
    ElementColor getFillColor() const { return fillColor; }
    void setFillColor(ElementColor value) { fillColor = value; }

private:
    ElementColor initColor = ElementColor::Unset;
    int globeLevel = 1;
    bool releasePower = false;
    ElementColor fillColor = ElementColor::Unset;
};

/// A laser, which fires on every third hit.
class LaserData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Laser;

    explicit LaserData(const LaserCfg* cfg = nullptr);
    void initWithCfg(const LaserCfg* cfg);

    static std::string getFrameName(int level);
    std::string getFrameName() const override;

    Direction getDirection() const { return direction; }
    void setDirection(Direction value) { direction = value; }
    /// The charge, 1 to 3.
    int getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(int value) { currentLevel = value; }

private:
    Direction direction = Direction::Up;
    int currentLevel = 1;
};

/// A vacuum, which fires on every second hit.
class VacuumsData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Vacuums;

    explicit VacuumsData(const VacuumsCfg* cfg = nullptr);
    void initWithCfg(const VacuumsCfg* cfg);

    Direction getDirection() const { return direction; }
    void setDirection(Direction value) { direction = value; }
    /// The charge, 0 or 1.
    int getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(int value) { currentLevel = value; }

private:
    Direction direction = Direction::Up;
    int currentLevel = 0;
};

/// A statue, which only a direct hit makes crumble.
class StatueData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Statue;

    explicit StatueData(const StatueCfg* cfg = nullptr);
    void initWithCfg(const StatueCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// The hits that it still takes.
    int getStatueLevel() const { return statueLevel; }
    void setStatueLevel(int value) { statueLevel = value; }

private:
    int statueLevel = 1;
};

/// A toy box. One hit opens it and the next collects it, unless it has closed again.
class ToyBoxData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::ToyBox;

    explicit ToyBoxData(const ToyBoxCfg* cfg = nullptr);
    void initWithCfg(const ToyBoxCfg* cfg);

    /// How many requests to close a box ignores after it has opened.
    static constexpr int kOpenGrace = 2;

    static std::string getFrameName(bool open);
    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    bool getIsOpen() const { return isOpen; }
    void setIsOpen(bool value) { isOpen = value; }
    /// The requests to close that it will still ignore.
    int getJustClear() const { return justClear; }
    void setJustClear(int value) { justClear = value; }

private:
    bool isOpen = false;
    int justClear = 0;
};

}  // namespace game
