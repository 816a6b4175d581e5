#pragma once

#include "game/config/CheckpointCfg.h"
#include "game/config/ElementsLayerCfg.h"
#include "game/config/GamePagePos.h"
#include "game/config/TilesLayerCfg.h"

namespace game {

/// One board of a level: its tiles, its element layers, its colours and the windows in which it is played.
class GamePageCfg : public Ref {
public:
    static constexpr const char* kCfgKeyGamePage = "a";
    static constexpr const char* kCfgKeyGamePageNextPage = "b";
    static constexpr const char* kCfgKeyGamePageInitPos = "c";
    static constexpr const char* kCfgKeyGamePageEditableColSum = "d";
    static constexpr const char* kCfgKeyGamePageEditableRowSum = "e";
    static constexpr const char* kCfgKeyGamePageCandyColorNum = "f";
    static constexpr const char* kCfgKeyGamePageSpecialRepair = "g";
    static constexpr const char* kCfgKeyGamePageTilesLayer = "h";
    static constexpr const char* kCfgKeyGamePageElementsLayers = "i";
    static constexpr const char* kCfgKeyGamePageRowSum = "j";
    static constexpr const char* kCfgKeyGamePageColSum = "k";
    static constexpr const char* kCfgKeyGamePageGameAreaCol = "l";
    static constexpr const char* kCfgKeyGamePageGameAreaRow = "m";
    static constexpr const char* kCfgKeyGamePageCheckpoints = "n";
    static constexpr const char* kCfgKeyGamePageInitCandyColors = "o";

    /// The most rows, and the most columns, that are on screen at once.
    static constexpr int kMaxGameArea = 9;

    explicit GamePageCfg(VLDictionary* record = nullptr);
    /// Fills an empty page with a full board of candies.
    void initWithDefault();

    int getPage() const { return page; }
    void setPage(int value) { page = value; }
    /// The page that follows; a number under which the level has no page ends the chain.
    int getNextPage() const { return nextPage; }
    void setNextPage(int value) { nextPage = value; }
    GamePagePos getInitPos() const { return initPos; }
    void setInitPos(GamePagePos value) { initPos = value; }
    /// The size of the window.
    int getGameAreaCol() const { return gameAreaCol; }
    void setGameAreaCol(int value) { gameAreaCol = value; }
    int getGameAreaRow() const { return gameAreaRow; }
    void setGameAreaRow(int value) { gameAreaRow = value; }
    /// The size of the whole page.
    int getRowSum() const { return rowSum; }
    void setRowSum(int value) { rowSum = value; }
    int getColSum() const { return colSum; }
    void setColSum(int value) { colSum = value; }
    /// The size of the grid that is written back.
    int getEditableRowSum() const { return editableRowSum; }
    void setEditableRowSum(int value) { editableRowSum = value; }
    int getEditableColSum() const { return editableColSum; }
    void setEditableColSum(int value) { editableColSum = value; }

    int getCandyColorNum() const { return candyColorNum; }
    void setCandyColorNum(int value) { candyColorNum = value; }
    const ColorWeights& getInitCandyColors() const { return initCandyColors; }
    bool containsInitCandyColor(ElementColor color) const { return initCandyColors.contains(color); }
    /// A colour that has a weight already keeps it.
    void addInitCandyColor(ElementColor color, int weight) { initCandyColors.emplace(color, weight); }
    void removeInitCandyColor(ElementColor color) { initCandyColors.erase(color); }

    /// The page's refill rule, or null.
    SpecialRepairCfg* getSpecialRepairCfg() const { return specialRepair.get(); }
    void setSpecialRepairCfg(SpecialRepairCfg* value) { specialRepair = value; }

    /// Null only in a page made without a record.
    TilesLayerCfg* getTilesLayerCfg() const { return tilesLayer.get(); }
    const CfgMap<ElementsLayerType, ElementsLayerCfg>& getAllElementsLayerCfgs() const { return elementsLayers; }
    ElementsLayerCfg* getElementsLayerCfg(ElementsLayerType type) const { return findCfg(elementsLayers, type); }
    const CfgMap<int, CheckpointCfg>& getAllCheckpointCfgs() const { return checkpoints; }
    CheckpointCfg* getCheckpointCfg(int index) const { return findCfg(checkpoints, index); }

    /// Shrinks the page's size and window to its tiles, and writes it back.
    VLDictionary* createCfgDic();

private:
    void fitToTiles();

    int page = 0;
    int nextPage = 0;
    GamePagePos initPos = GamePagePos::Center;
    int gameAreaCol = kMaxGameArea;
    int gameAreaRow = kMaxGameArea;
    int rowSum = kMaxGameArea;
    int colSum = kMaxGameArea;
    int editableRowSum = kMaxGameArea;
    int editableColSum = kMaxGameArea;
    int candyColorNum = 6;
    ColorWeights initCandyColors;
    RefPtr<SpecialRepairCfg> specialRepair;
    RefPtr<TilesLayerCfg> tilesLayer;
    CfgMap<ElementsLayerType, ElementsLayerCfg> elementsLayers;
    CfgMap<int, CheckpointCfg> checkpoints;
};

}  // namespace game
