#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/config/GamePagePos.h"
#include "game/data/level/CheckpointData.h"
#include "game/data/level/ColorDraw.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/data/level/SpecialRepairData.h"
#include "game/data/level/TilesLayerData.h"

namespace game {

class ElementsLayerCfg;
class GamePageCfg;

/// One board of a running level: its tiles, element layers, checkpoints, colours and refill rule.
class GamePageData : public Ref {
public:
    explicit GamePageData(const GamePageCfg* cfg = nullptr);
    GamePageData(const GamePageData&) = delete;
    GamePageData& operator=(const GamePageData&) = delete;
    ~GamePageData() override;

    void initWithCfg(const GamePageCfg* cfg);
    /// Picks the page's colours: configured ones first, then from the usual five.
    void initCandyColors(const GamePageCfg* cfg);
    /// Marks what lies under picnic cloths, louvres, cotton, clouds and shrubs.
    void coverCandysAndTile();

    ElementColor randomCandyColor() const { return drawColor(candyColors); }
    const ColorWeights& getCandyColors() const { return candyColors; }

    /// The layer of that type, or null.
    ElementsLayerData* getElementsLayerData(ElementsLayerType type) const {
        const auto slot = static_cast<std::size_t>(type);
        return slot < layersByType.size() ? layersByType[slot] : nullptr;
    }
    /// The element of a cell in one layer if it is a T; null also when the page lacks the layer.
    template <class T = ElementData>
    T* getElement(ElementsLayerType type, int row, int col) const {
        const ElementsLayerData* layer = getElementsLayerData(type);
        return layer ? layer->getElement<T>(row, col) : nullptr;
    }
    /// Gives the layer the page's size and files it under its type, in place of any other.
    void addElementsLayerData(ElementsLayerData* layer);
    const std::map<ElementsLayerType, RefPtr<ElementsLayerData>>& getAllElementDataDic() const { return layers; }

    /// Whether a board, or a tie across a diagonal, blocks the step between two neighbouring cells.
    bool isBoarded(int fromRow, int fromCol, int toRow, int toCol) const;
    /// Whether a cloud that is not being cleared hangs over the cell.
    bool isClouded(int row, int col) const;

    /// Where a page at `pos` lies as seen from this one; Center when it is no neighbour.
    GamePagePos getReleativeInitPos(GamePagePos pos) const;

    CheckpointData* getCheckpointData(int index) const;
    CheckpointData* getCurCheckpointData() const { return getCheckpointData(curCheckpointIndex); }
    const std::map<int, RefPtr<CheckpointData>>& getAllCheckpointDic() const { return checkpoints; }
    /// Renumbers the checkpoints from the start index on. The run calls it once.
    void resetCheckpointIndex();
    /// Moves the page to a checkpoint during play: window, refill routes, saved pieces and colours.
    void setToCheckpoint(int index);
    /// Moves the window and settles its colours while the page is being set up.
    void resetElementWhenInitForCheckpoint(int index);
    /// Queues at each entry tile of the window the loose pieces that lie upstream of it, nearest first.
    void saveElementDataFromLastCheckpoint();
    /// Recolours the window's free candies so that no match stands and, if it can be had, a move exists.
    void resetElementDataToAvoidMatchedAndRefreshImmediatelyWhenInit();

    int getPage() const { return page; }
    void setPage(int value) { page = value; }
    /// 0 when no page follows.
    int getNextPage() const { return nextPage; }
    void setNextPage(int value) { nextPage = value; }
    int getStartCheckpointIndex() const { return startCheckpointIndex; }
    void setStartCheckpointIndex(int value) { startCheckpointIndex = value; }
    /// Inclusive.
    int getEndCheckpointIndex() const { return endCheckpointIndex; }
    void setEndCheckpointIndex(int value) { endCheckpointIndex = value; }
    int getCurCheckpointIndex() const { return curCheckpointIndex; }
    void setCurCheckpointIndex(int value) { curCheckpointIndex = value; }
    GamePagePos getInitPos() const { return initPos; }
    void setInitPos(GamePagePos value) { initPos = value; }
    GamePagePos getCurrentPos() const { return currentPos; }
    void setCurrentPos(GamePagePos value) { currentPos = value; }
    int getRowSum() const { return rowSum; }
    void setRowSum(int value) { rowSum = value; }
    int getColSum() const { return colSum; }
    void setColSum(int value) { colSum = value; }
    /// The size of one checkpoint window.
    int getGameAreaRow() const { return gameAreaRow; }
    void setGameAreaRow(int value) { gameAreaRow = value; }
    int getGameAreaCol() const { return gameAreaCol; }
    void setGameAreaCol(int value) { gameAreaCol = value; }
    TilesLayerData* getTilesLayerData() const { return tilesLayerData.get(); }
    void setTilesLayerData(TilesLayerData* value) { tilesLayerData = value; }
    SpecialRepairData* getSpecialRepairData() const { return specialRepairData.get(); }
    void setSpecialRepairData(SpecialRepairData* value) { specialRepairData = value; }

private:
    std::vector<ElementColor> listColors() const;
    void prepareMainLayer(ElementsLayerData& layer, const ElementsLayerCfg& cfg);
    void buildCheckpoints(const GamePageCfg& cfg);
    bool moveWindow(int index, bool refreshRoutes);
    void settleColors();
    bool hasBoardBetween(Cell first, Cell second) const;

    ColorWeights candyColors;
    std::map<ElementsLayerType, RefPtr<ElementsLayerData>> layers;
    std::map<int, RefPtr<CheckpointData>> checkpoints;
    int page = 1;
    int nextPage = 0;
    int startCheckpointIndex = 0;
    int endCheckpointIndex = 0;
    int curCheckpointIndex = 0;
    GamePagePos initPos = GamePagePos::Center;
    GamePagePos currentPos = GamePagePos::Center;
    int rowSum = 0;
    int colSum = 0;
    int gameAreaRow = 9;
    int gameAreaCol = 9;
    RefPtr<TilesLayerData> tilesLayerData;
    RefPtr<SpecialRepairData> specialRepairData;
    std::array<ElementsLayerData*, static_cast<std::size_t>(ElementsLayerType::Shrub) + 1> layersByType{};
    int recolorCount = 0;
};

}  // namespace game
