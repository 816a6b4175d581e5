#pragma once

#include <vector>

#include "game/config/TilePos.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class CrystalCfg;
class DynamiteCfg;
class GiftBoxCfg;
class MaltoseBoxCfg;
class PuzzleCfg;

/// An obstacle on a block of two by two cells, whose own cell is the top left one.
class BlockElementData : public ClearableElementData {
public:
    std::vector<Cell> getOccupiedTiles() const;
    bool isOccupyTile(int cellRow, int cellCol) const;

protected:
    explicit BlockElementData(ElementType type) : ClearableElementData(type, kHitByNearMatch) {}
};

/// A gift box, whose contents fly to its target cells when it opens.
class GiftBoxData : public BlockElementData {
public:
    static constexpr ElementType kType = ElementType::GiftBox;

    explicit GiftBoxData(const GiftBoxCfg* cfg = nullptr);
    void initWithCfg(const GiftBoxCfg* cfg);

    std::string getFrameName() const override;

    const TilePosList& getAllTargetAreas() const { return targetAreas; }
    ElementDataList& getAllElementsInside() { return elementsInside; }
    const ElementDataList& getAllElementsInside() const { return elementsInside; }
    /// The hits that it still takes.
    int getBoxLevel() const { return boxLevel; }
    void setBoxLevel(int value) { boxLevel = value; }

private:
    TilePosList targetAreas;
    ElementDataList elementsInside;
    int boxLevel = 1;
};

/// A box that sprays maltose around it when it opens.
class MaltoseBoxData : public BlockElementData {
public:
    static constexpr ElementType kType = ElementType::MaltoseBox;

    explicit MaltoseBoxData(const MaltoseBoxCfg* cfg = nullptr);
    void initWithCfg(const MaltoseBoxCfg* cfg);

    std::string getFrameName() const override;

    /// The hits that it still takes.
    int getBoxLevel() const { return boxLevel; }
    void setBoxLevel(int value) { boxLevel = value; }

private:
    int boxLevel = 5;
};

/// Dynamite, which goes off when all the flags of its fuse are lit.
class DynamiteData : public BlockElementData {
public:
    static constexpr ElementType kType = ElementType::Dynamite;

    explicit DynamiteData(const DynamiteCfg* cfg = nullptr);
    void initWithCfg(const DynamiteCfg* cfg);

    std::string getFrameName() const override;
    int getFlagNeed() const;

    /// The flags lit so far.
    int getCurrentFlag() const { return currentFlag; }
    void setCurrentFlag(int value) { currentFlag = value; }
    int getDynamiteLevel() const { return dynamiteLevel; }
    void setDynamiteLevel(int value) { dynamiteLevel = value; }

private:
    int currentFlag = 0;
    int dynamiteLevel = 1;
};

/// A puzzle. Its first hit scatters its pieces, and it is collected when three have come back.
class PuzzleData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Puzzle;

    explicit PuzzleData(const PuzzleCfg* cfg = nullptr);
    void initWithCfg(const PuzzleCfg* cfg);

    std::string getFrameName() const override;
    TargetCollectType getCollectType() const override;
    /// Opens the puzzle, after which nothing hits it.
    PuzzleData* open();

    const TilePosList& getTargetAreas() const { return targetAreas; }
    bool getIsOpen() const { return isOpen; }
    void setIsOpen(bool value) { isOpen = value; }
    /// The pieces that have come back.
    int getPuzzleLevel() const { return puzzleLevel; }
    void setPuzzleLevel(int value) { puzzleLevel = value; }

private:
    TilePosList targetAreas;
    bool isOpen = false;
    int puzzleLevel = 0;
};

/// A crystal, which gives its colour to candies in its target cells on every third hit.
class CrystalData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Crystal;

    explicit CrystalData(const CrystalCfg* cfg = nullptr);
    void initWithCfg(const CrystalCfg* cfg);

    std::string getFrameName() const override;

    const TilePosList& getAllTargetAreas() const { return targetAreas; }
    CandyEffect getEffectType() const { return effectType; }
    void setEffectType(CandyEffect value) { effectType = value; }
    /// The charge, 1 to 3; 4 while it releases.
    int getCrystalLevel() const { return crystalLevel; }
    void setCrystalLevel(int value) { crystalLevel = value; }

private:
    TilePosList targetAreas;
    CandyEffect effectType = CandyEffect::None;
    int crystalLevel = 1;
};

}  // namespace game
