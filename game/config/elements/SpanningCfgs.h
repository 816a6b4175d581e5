#pragma once

#include "game/config/CollectorTargetType.h"
#include "game/config/ElementShapes.h"
#include "game/config/TilePos.h"
#include "game/config/elements/ElementCfg.h"

namespace game {

/// An ice stick hidden under a rectangle of cells whose top-left cell holds the code.
class IceStickCfg : public ElementCfg {
public:
    static int getAspectRatio(IceStickAspect aspect);

    IceStickAspect getAspect() const { return aspect; }
    void setAspect(IceStickAspect value) { aspect = value; }
    IceStickRotate getRotate() const { return rotate; }
    void setRotate(IceStickRotate value) { rotate = value; }
    /// The thickness in cells.
    int getMultiples() const { return multiples; }
    void setMultiples(int value) { multiples = value; }
    bool getRandom() const { return random; }
    void setRandom(bool value) { random = value; }

    std::vector<Cell> getOccupiedTiles() const override;

private:
    void layOut(ElementCode& code) override;

    IceStickAspect aspect = IceStickAspect::Square;
    IceStickRotate rotate = IceStickRotate::None;
    int multiples = 1;
    bool random = false;
};

/// One or two layers of louvres over a run of cells that starts at the anchor.
class LouversCfg : public ElementCfg {
public:
    LouversType getType() const { return type; }
    void setType(LouversType value) { type = value; }
    int getLayerCount() const { return layerCount; }
    void setLayerCount(int value) { layerCount = value; }
    int getLayer1Length() const { return layer1Length; }
    void setLayer1Length(int value) { layer1Length = value; }
    int getLayer2Length() const { return layer2Length; }
    void setLayer2Length(int value) { layer2Length = value; }

    std::vector<Cell> getOccupiedTiles() const override;
    std::vector<Cell> getCoverdTiles() const { return getOccupiedTiles(); }
    bool isCoverd(int tileRow, int tileCol) const { return isOccupyTile(tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    LouversType type = LouversType::Down;
    int layerCount = 0;
    int layer1Length = 0;
    int layer2Length = 0;
};

/// A picnic mat that covers a rectangle of cells until it has collected enough of one kind.
class PicnicCfg : public ElementCfg {
public:
    static std::string getTargetFrameName(PicnicTargetType type);

    PicnicTargetType getTargetType() const { return targetType; }
    void setTargetType(PicnicTargetType value) { targetType = value; }
    int getTargetNum() const { return targetNum; }
    void setTargetNum(int value) { targetNum = value; }
    int getPicnicWidth() const { return picnicWidth; }
    void setPicnicWidth(int value) { picnicWidth = value; }
    int getPicnicHeight() const { return picnicHeight; }
    void setPicnicHeight(int value) { picnicHeight = value; }

    std::vector<Cell> getOccupiedTiles() const override;
    std::vector<Cell> getCoverdTiles() const { return getOccupiedTiles(); }
    bool isCoverd(int tileRow, int tileCol) const { return isOccupyTile(tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    PicnicTargetType targetType = PicnicTargetType::RedCandy;
    int targetNum = 1;
    int picnicWidth = 0;
    int picnicHeight = 0;
};

/// A string of coloured bulbs: three bulbs fill two cells, any other number three.
class LampsCfg : public ElementCfg {
public:
    bool getIsReverse() const { return isReverse; }
    void setIsReverse(bool value) { isReverse = value; }
    bool getIsVertical() const { return isVertical; }
    void setIsVertical(bool value) { isVertical = value; }
    int getBulbCount() const { return bulbCount; }
    void setBulbCount(int value) { bulbCount = value; }
    const std::vector<ElementColor>& getBulbColors() const { return bulbColors; }
    std::vector<ElementColor>& getBulbColors() { return bulbColors; }

    std::vector<Cell> getOccupiedTiles() const override;

private:
    void layOut(ElementCode& code) override;

    bool isReverse = false;
    bool isVertical = false;
    int bulbCount = 3;
    std::vector<ElementColor> bulbColors;
};

/// The base of the kinds that fill two by two cells, the top-left of which holds the code.
class BlockCfg : public ElementCfg {
public:
    std::vector<Cell> getOccupiedTiles() const override;
};

/// A box that sprays maltose over its cells and the ring around them.
class MaltoseBoxCfg : public BlockCfg {
public:
    static constexpr int kSprayedCells = 16;

    int getBoxLevel() const { return boxLevel; }
    void setBoxLevel(int value) { boxLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int boxLevel = 5;
};

/// A bundle of dynamite.
class DynamiteCfg : public BlockCfg {
public:
    int getDynamiteLevel() const { return dynamiteLevel; }
    void setDynamiteLevel(int value) { dynamiteLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int dynamiteLevel = 1;
};

/// A box that throws its contents onto its target cells when it opens.
class GiftBoxCfg : public BlockCfg {
public:
    int getBoxLevel() const { return boxLevel; }
    void setBoxLevel(int value) { boxLevel = value; }
    const CfgList<ElementCfg>& getAllElementsInside() const { return elementsInside; }
    CfgList<ElementCfg>& getAllElementsInside() { return elementsInside; }

    const TilePosList& getAllTargetAreas() const { return targetAreas; }
    bool containPos(int tileRow, int tileCol) const { return containsTilePos(targetAreas, tileRow, tileCol); }
    void addTargetTilePos(int tileRow, int tileCol) { appendNewTilePos(targetAreas, tileRow, tileCol); }
    void removeTargetTilePos(int tileRow, int tileCol) { removeTilePos(targetAreas, tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    int boxLevel = 4;
    TilePosList targetAreas;
    CfgList<ElementCfg> elementsInside;
};

}  // namespace game
