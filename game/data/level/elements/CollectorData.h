#pragma once

#include <vector>

#include "game/config/CollectorTargetType.h"
#include "game/config/Direction.h"
#include "game/config/ElementShapes.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class BlastCandyCfg;
class IceStickCfg;
class PicnicCfg;
class PlaneCfg;

/// A paper plane, which is charged by plain candies of its colour and then takes off.
class PlaneData : public ElementData {
public:
    static constexpr ElementType kType = ElementType::Plane;

    explicit PlaneData(const PlaneCfg* cfg = nullptr);
    void initWithCfg(const PlaneCfg* cfg);

    static std::string getFrameName(ElementColor color);
    std::string getFrameName() const override;
    /// How far the picture is turned for a direction, in degrees clockwise.
    static float getPlaneRotation(Direction heading);
    float getPlaneRotation() const { return getPlaneRotation(direction); }

    bool canCollect(const ElementData* element) const;
    void collect(const ElementData* element);
    bool willTakeOff() const { return currentLevel >= totalLevel; }

    Direction getDirection() const { return direction; }
    void setDirection(Direction value) { direction = value; }
    /// The charges that it needs.
    int getTotalLevel() const { return totalLevel; }
    void setTotalLevel(int value) { totalLevel = value; }
    /// The charges that it has.
    int getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(int value) { currentLevel = value; }
    int getCollectOrder() const { return collectOrder; }
    void setCollectOrder(int value) { collectOrder = value; }

private:
    Direction direction = Direction::Up;
    int totalLevel = 3;
    int currentLevel = 0;
    int collectOrder = 1;
};

/// A candy that is charged by elements of one kind, blasts, and starts over.
class BlastCandyData : public ElementData {
public:
    static constexpr ElementType kType = ElementType::BlastCandy;

    explicit BlastCandyData(const BlastCandyCfg* cfg = nullptr);
    void initWithCfg(const BlastCandyCfg* cfg);

    std::string getFrameName() const override;

    bool canCollect(const ElementData* element) const;
    /// Counts the element if it fits, and says whether it did.
    bool collect(const ElementData* element);
    bool isActived() const { return targetCollectNum >= targetNum; }

    BlastCandyTargetType getTargetType() const { return targetType; }
    void setTargetType(BlastCandyTargetType value) { targetType = value; }
    int getTargetNum() const { return targetNum; }
    void setTargetNum(int value) { targetNum = value; }
    int getTargetCollectNum() const { return targetCollectNum; }
    void setTargetCollectNum(int value) { targetCollectNum = value; }
    /// Set from its blast until the blast candies are next checked.
    bool getJustBlasted() const { return justBlasted; }
    void setJustBlasted(bool value) { justBlasted = value; }

private:
    BlastCandyTargetType targetType = BlastCandyTargetType::RedCandy;
    int targetNum = 1;
    int targetCollectNum = 0;
    bool justBlasted = false;
};

/// A picnic cloth over a rectangle of cells, which goes when it is filled with elements of one kind.
class PicnicData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Picnic;

    explicit PicnicData(const PicnicCfg* cfg = nullptr);
    void initWithCfg(const PicnicCfg* cfg);

    std::string getFrameName() const override;

    bool canCollect(const ElementData* element) const;
    /// Counts the element if it fits, and says whether it did.
    bool collect(const ElementData* element);
    bool isFinished() const { return targetCollectNum >= targetNum; }

    /// Row by row from its own cell, the top left one.
    std::vector<Cell> getCoverdTiles() const;
    bool isCoverd(int cellRow, int cellCol) const;

    PicnicTargetType getTargetType() const { return targetType; }
    void setTargetType(PicnicTargetType value) { targetType = value; }
    int getTargetNum() const { return targetNum; }
    void setTargetNum(int value) { targetNum = value; }
    int getTargetCollectNum() const { return targetCollectNum; }
    void setTargetCollectNum(int value) { targetCollectNum = value; }
    int getPicnicWidth() const { return picnicWidth; }
    void setPicnicWidth(int value) { picnicWidth = value; }
    int getPicnicHeight() const { return picnicHeight; }
    void setPicnicHeight(int value) { picnicHeight = value; }

private:
    PicnicTargetType targetType = PicnicTargetType::RedCandy;
    int targetNum = 1;
    int targetCollectNum = 0;
    int picnicWidth = 1;
    int picnicHeight = 1;
};

/// An ice stick under a rectangle of cells, which is collected when none of them holds ice.
class IceStickData : public ElementData {
public:
    static constexpr ElementType kType = ElementType::IceStick;

    explicit IceStickData(const IceStickCfg* cfg = nullptr);
    void initWithCfg(const IceStickCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// How many times longer than thick a stick is.
    static int getAspectRatio(IceStickAspect shape);
    int getAspectRatio() const { return getAspectRatio(aspect); }
    /// Row by row from its own cell, the top left one.
    std::vector<Cell> getOccupiedTiles() const;
    bool isOccupyTile(int cellRow, int cellCol) const;

    IceStickAspect getAspect() const { return aspect; }
    void setAspect(IceStickAspect value) { aspect = value; }
    IceStickRotate getRotate() const { return rotate; }
    void setRotate(IceStickRotate value) { rotate = value; }
    /// Its thickness in cells.
    int getMultiples() const { return multiples; }
    void setMultiples(int value) { multiples = value; }
    bool getRandom() const { return random; }
    void setRandom(bool value) { random = value; }

private:
    IceStickAspect aspect = IceStickAspect::Square;
    IceStickRotate rotate = IceStickRotate::None;
    int multiples = 1;
    bool random = false;
};

}  // namespace game
