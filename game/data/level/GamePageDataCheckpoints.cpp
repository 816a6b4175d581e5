/*
 * Divides a page into checkpoint windows, moves play between them and settles the colours of the
 * window it reaches. Each move first gives the tiles and all layers the same rectangle, since the
 * later steps walk the current window. During play, pieces upstream are then queued at the entry
 * tiles, except at the starting checkpoint. Colours are settled twice, with hidden elements laid
 * bare and then as the board stands.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/board/CandyMatchingUtil.h"
#include "game/config/CellShapes.h"
#include "game/config/GamePageCfg.h"
#include "game/data/level/GamePageData.h"

namespace game {

namespace {

// Counts redraws of the whole window, and both passes of settleColors share it.
constexpr int kMaxRecolorings = 25;

/// Whether the level leaves the element's colour to the page. For bottles and globes, having none means empty.
bool hasFreeColor(const ElementData* element) {
    return element && element->getElementColorCfg() == ElementColor::Unset &&
           element->getElementType() != ElementType::Bottle && element->getElementType() != ElementType::Globe;
}

/// Tries the other colours in random order, all but the last, until the element stands in no match.
void avoidMatch(const ElementsLayerData& layer, ElementData& element, std::vector<ElementColor> colors) {
    // With five colours, four remain after this and at most three are tried. With two colours none
    // is tried, so a match can stay.
    std::erase(colors, element.getElementColor());
    while (colors.size() >= 2 && CandyMatchingUtil::checkNormalMatching(&layer, &element, false, false)) {
        element.setElementColor(rng::pick(colors));
        std::erase(colors, element.getElementColor());
    }
}

/// Takes covers, clouds and shrubs off a layer's elements for as long as it lives.
class Unveiling {
public:
    // Goes through the whole layer, not just the window, and notes only elements that are hidden.
    explicit Unveiling(const ElementsLayerData& layer) {
        for (const auto [key, element] : layer.getAllElementDataDic()) {
            if (!element->isHidden()) continue;
            veils.push_back({element, element->getIsCovered(), element->getIsClouded(), element->getIsShrubed()});
            apply({element, false, false, false});
        }
    }
    // A copy would put the marks back a second time, perhaps too early.
    Unveiling(const Unveiling&) = delete;
    Unveiling& operator=(const Unveiling&) = delete;
    // Runs on every way out of the scope. The elements are held by plain pointers, so they must
    // outlive this object.
    ~Unveiling() { std::ranges::for_each(veils, apply); }

private:
    struct Veil {
        ElementData* element;
        bool covered;
        bool clouded;
        bool shrubed;
    };

    static void apply(const Veil& veil) {
        veil.element->setIsCovered(veil.covered);
        veil.element->setIsClouded(veil.clouded);
        veil.element->setIsShrubed(veil.shrubed);
    }

    std::vector<Veil> veils;
};

void saveUpstreamPieces(TileData& entry, const TilesLayerData& tiles, const ElementsLayerData& layer) {
    // Starts with the entry's own cell, so routes that form a ring end the walk instead of
    // repeating it.
    std::vector<Cell> passed{entry.getCell()};
    for (const TileData* tile = &entry; tile;) {
        // Each tile names the cell that feeds it, and the walk follows these backwards. It ends at
        // the first cell without a movable piece, so pieces beyond a gap are not queued.
        const Cell source = tile->getDirectRepairFrom();
        auto* piece = layer.getElement<MoveableElementData>(source.row, source.col);
        // A puzzle piece belongs with its puzzle, and stays behind.
        if (!piece || !piece->getCanMove() || piece->getElementType() == ElementType::PuzzlePiece) return;
        if (containsCell(passed, source)) return;
        passed.push_back(source);
        entry.getSavedNewElementDatas().emplace_back(piece);
        tile = tiles.getTileData(source.row, source.col);
    }
}

}  // namespace

void GamePageData::buildCheckpoints(const GamePageCfg& cfg) {
    const auto add = [this](const CheckpointCfg* checkpointCfg) {
        const auto checkpoint = makeOwned<CheckpointData>(checkpointCfg);
        // Ends are exclusive and clipped to the page: a window of 9 rows starting at row 6 on a
        // page of 12 ends at 12, not 15.
        checkpoint->setEndRow(std::min(rowSum, checkpoint->getStartRow() + gameAreaRow));
        checkpoint->setEndCol(std::min(colSum, checkpoint->getStartCol() + gameAreaCol));
        checkpoints[checkpoint->getIndex()] = checkpoint;
    };
    for (const auto& [index, checkpointCfg] : cfg.getAllCheckpointCfgs()) add(checkpointCfg);
    // A page without configured checkpoints still gets one, built from a null config, so that
    // there is a window to play.
    if (checkpoints.empty()) add(nullptr);
}

CheckpointData* GamePageData::getCheckpointData(int index) const {
    const auto found = checkpoints.find(index);
    return found == checkpoints.end() ? nullptr : found->second.get();
}

void GamePageData::resetCheckpointIndex() {
    // The map is emptied first because shifted keys can meet old ones: with a start index of 1,
    // checkpoint 0 would otherwise overwrite checkpoint 1.
    for (const auto& [index, checkpoint] : std::exchange(checkpoints, {})) {
        checkpoint->setIndex(checkpoint->getIndex() + startCheckpointIndex);
        checkpoints[checkpoint->getIndex()] = checkpoint;
    }
}

void GamePageData::setToCheckpoint(int index) {
    if (!moveWindow(index, true)) return;
    // Needs the window and the refreshed routes from moveWindow. The first checkpoint has none
    // before it to take pieces from.
    if (index != startCheckpointIndex) saveElementDataFromLastCheckpoint();
    settleColors();
}

void GamePageData::resetElementWhenInitForCheckpoint(int index) {
    if (moveWindow(index, false)) settleColors();
}

// An unknown index returns false and leaves the page as it was, so callers skip the steps that
// follow.
bool GamePageData::moveWindow(int index, bool refreshRoutes) {
    const CheckpointData* checkpoint = getCheckpointData(index);
    if (!checkpoint) return false;
    curCheckpointIndex = index;
    // The tiles are kept apart from the map of layers and need their own call.
    tilesLayerData->setToCheckpoint(checkpoint, refreshRoutes);
    for (const auto& [type, layer] : layers) layer->setToCheckpoint(checkpoint);
    return true;
}

void GamePageData::saveElementDataFromLastCheckpoint() {
    const ElementsLayerData* layer = getElementsLayerData(ElementsLayerType::Candy);
    if (!layer || !tilesLayerData) return;
    tilesLayerData->forEachCurCell([&](int row, int col) {
        TileData* tile = tilesLayerData->getTileData(row, col);
        if (tile && tile->getTileType() == TileType::Entry) saveUpstreamPieces(*tile, *tilesLayerData, *layer);
    });
}

void GamePageData::settleColors() {
    recolorCount = 0;
    const ElementsLayerData* layer = getElementsLayerData(ElementsLayerType::Candy);
    if (!layer) return;
    {
        // First as if nothing were hidden, so that lifting a cover hands the player no ready match.
        const Unveiling unveiled(*layer);
        resetElementDataToAvoidMatchedAndRefreshImmediatelyWhenInit();
    }
    // The marks are back now, so matches and moves are judged again for the board as it will be
    // played.
    resetElementDataToAvoidMatchedAndRefreshImmediatelyWhenInit();
}

void GamePageData::resetElementDataToAvoidMatchedAndRefreshImmediatelyWhenInit() {
    ElementsLayerData* layer = getElementsLayerData(ElementsLayerType::Candy);
    if (!layer) return;
    std::vector<ElementData*> freeElements;
    layer->forEachCurCell([&](int row, int col) {
        if (ElementData* element = layer->getElementData(row, col); hasFreeColor(element))
            freeElements.push_back(element);
    });

    const std::vector<ElementColor> colors = listColors();
    // Without free elements no colour can change, so the loop is not entered.
    while (!freeElements.empty()) {
        for (ElementData* element : freeElements) avoidMatch(*layer, *element, colors);
        // Tested after avoidMatch, so even the last redraw has its matches broken up. If the first
        // pass used up the allowance, the second still gets one such round.
        if (recolorCount >= kMaxRecolorings) return;
        // One possible move is enough to accept the colours.
        if (!CandyMatchingUtil::getHintElementDatas(nullptr, layer, tilesLayerData)->isEmpty()) return;
        for (ElementData* element : freeElements) element->setElementColor(randomCandyColor());
        ++recolorCount;
    }
}

}  // namespace game
