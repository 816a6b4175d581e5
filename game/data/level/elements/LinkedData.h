#pragma once

#include <vector>

#include "game/config/TilePos.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class ElementsLayerData;
class HABalloonCfg;
class TieCfg;
class WoolCfg;

/// A tie, which is knotted to the ties on other cells and goes together with them.
class TieData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Tie;

    explicit TieData(const TieCfg* cfg = nullptr);
    void initWithCfg(const TieCfg* cfg);

    std::string getFrameName() const override;

    /// Whether the tie's own cell is among these.
    bool isBelongALine(const TilePosList& line) const;
    bool isLinkedTo(int cellRow, int cellCol) const;
    void removeLinkedTilePos(int cellRow, int cellCol);

    const TilePosList& getAllLinkedPos() const { return linkedPos; }
    /// The hits that it still takes.
    int getTieLevel() const { return tieLevel; }
    void setTieLevel(int value) { tieLevel = value; }

private:
    TilePosList linkedPos;
    int tieLevel = 5;
};

/// All the ties that are connected through their links.
class TieLineData : public Ref {
public:
    /// The line that the tie belongs to; an empty line when either argument is null.
    static TieLineData* create(TieData* tie, const ElementsLayerData* layer);
    bool init(TieData* tie, const ElementsLayerData* layer);
    /// Adds the tie and, depth first, every tie that can be reached from it.
    void setTieData(TieData* tie, const ElementsLayerData* layer);

    bool isBelongThisLine(int row, int col) const;
    /// The first of the weakest ties; null when none is at level 5 or below.
    TieData* getTargetForMissile() const;

    const std::vector<RefPtr<TieData>>& getAllTies() const { return ties; }

private:
    std::vector<RefPtr<TieData>> ties;
};

/// A hot-air balloon, which flies away when all the elements laced to it are free.
class HABalloonData : public ElementData {
public:
    static constexpr ElementType kType = ElementType::HABalloon;

    explicit HABalloonData(const HABalloonCfg* cfg = nullptr);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// The elements that still hold it down.
    ElementDataList& getAllLineElements() { return lineElements; }
    const ElementDataList& getAllLineElements() const { return lineElements; }

private:
    ElementDataList lineElements;
};

/// A wool ball that rolls along its line as it is hit, or the cup at the end of that line.
class WoolData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Wool;

    explicit WoolData(const WoolCfg* cfg = nullptr);
    void initWithCfg(const WoolCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// Whether elements of that kind stop a rolling ball.
    static bool canBlockWool(ElementType type);

    const TilePosList& getAllLinePos() const { return linePos; }
    /// Whether this is the cup.
    bool getIsEnd() const { return isEnd; }
    void setIsEnd(bool value) { isEnd = value; }
    /// The cells that the ball has yet to roll.
    int getClearCount() const { return clearCount; }
    void setClearCount(int value) { clearCount = value; }

private:
    TilePosList linePos;
    bool isEnd = true;
    int clearCount = 0;
};

}  // namespace game
