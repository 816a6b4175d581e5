/*
 * Turns a page's config into live board data and answers questions about its cells. Setup runs in
 * stages that build on each other: sizes, colours, layers, checkpoints, tiles, and last the marks
 * that covers leave on whatever lies under them. The map of layers keeps them alive, while an
 * array of plain pointers beside it serves the lookups by type. The questions about boards, ties
 * and clouds read the layers afresh each time and change nothing.
 */
#include "game/data/level/GamePageData.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/Random.h"
#include "game/config/GamePageCfg.h"
#include "game/config/elements/LinkedCfgs.h"
#include "game/data/level/elements/ElementDatas.h"

namespace game {

namespace {

using Layer = ElementsLayerType;

// Used for a usual colour only while the page has no colour yet; after that the weight is copied
// from one already chosen.
constexpr int kDefaultColorWeight = 20;
constexpr std::array kUsualColors{ElementColor::Purple, ElementColor::Red, ElementColor::Yellow, ElementColor::Blue,
                                  ElementColor::Green};

/// The cells that an element of the picnic or louvre layer lies over.
std::vector<Cell> cellsUnder(const ElementData* cover) {
    if (const auto* picnic = elementCast<PicnicData>(cover)) return picnic->getCoverdTiles();
    if (const auto* louvers = elementCast<LouversData>(cover)) return louvers->getCoverdTiles();
    // Stays empty for other kinds of element, so that the caller then marks nothing.
    std::vector<Cell> cells;
    if (const auto* cotton = elementCast<CottonData>(cover)) {
        for (const TilePos* pos : cotton->getAllCottons()) cells.push_back(pos->getCell());
    }
    return cells;
}

// Finds the balloon's config by its cell and ties the balloon to the elements at the listed
// positions. The layer must already hold its elements, as positions without one are skipped.
void lace(HABalloonData& balloon, const ElementsLayerData& layer, const ElementsLayerCfg& layerCfg) {
    const auto* cfg = dynamic_cast<const HABalloonCfg*>(layerCfg.getElementCfg(GameKey::getKey(balloon.getCell())));
    if (!cfg) return;
    for (const TilePos* pos : cfg->getAllLinePos()) {
        ElementData* held = layer.getElementData(pos->getRow(), pos->getCol());
        // A balloon holds what it is laced to: laced to itself or to another balloon, neither would ever go.
        if (!held || held->is<HABalloonData>()) continue;
        // Both sides of the tie are recorded: the element knows that it is laced, and the balloon
        // knows what it holds.
        held->setLacingLevel(1);
        balloon.getAllLineElements().emplace_back(held);
    }
}

}  // namespace

GamePageData::GamePageData(const GamePageCfg* cfg) { initWithCfg(cfg); }

GamePageData::~GamePageData() {
    // A layer is reference-counted and can outlive the page, so it must not keep pointing at a
    // destroyed one.
    for (const auto& [type, layer] : layers) layer->setGamePageData(nullptr);
}

void GamePageData::initWithCfg(const GamePageCfg* cfg) {
    // Without a config a new page keeps its field defaults and has no layers, tiles or
    // checkpoints.
    if (!cfg) return;
    page = cfg->getPage();
    nextPage = cfg->getNextPage();
    initPos = currentPos = cfg->getInitPos();
    rowSum = cfg->getRowSum();
    colSum = cfg->getColSum();
    // The window is never larger than the page: 9 rows asked of a page with 7 become 7.
    gameAreaRow = std::min(cfg->getGameAreaRow(), rowSum);
    gameAreaCol = std::min(cfg->getGameAreaCol(), colSum);
    // Must come before the layers, because their uncoloured candies draw from these colours.
    initCandyColors(cfg);

    for (const auto& [type, layerCfg] : cfg->getAllElementsLayerCfgs()) {
        const auto layer = makeOwned<ElementsLayerData>(layerCfg.get());
        addElementsLayerData(layer);
        if (layer->getElementsLayerType() == Layer::Candy) prepareMainLayer(*layer, *layerCfg);
    }
    // Needs the page and window sizes set above, to clip each window at the page's edge.
    buildCheckpoints(*cfg);

    tilesLayerData = makeOwned<TilesLayerData>(cfg->getTilesLayerCfg());
    tilesLayerData->setTileRowEnd(rowSum);
    tilesLayerData->setTileColEnd(colSum);
    specialRepairData = makeOwned<SpecialRepairData>(cfg->getSpecialRepairCfg());
    // Comes last, since it looks elements up across all the layers and sets flags on the tiles.
    coverCandysAndTile();
}

// Below two, the number asked for is raised to two. If red is configured with weight 40 and three
// colours are wanted, red comes first and two usual colours follow, each also with weight 40.
void GamePageData::initCandyColors(const GamePageCfg* cfg) {
    // White is never dealt by default, so a page that asks for all six colours gets the usual five.
    const int wanted = cfg->getCandyColorNum() == 6 ? 5 : std::max(cfg->getCandyColorNum(), 2);
    // A working copy, because the loop removes each colour once it is chosen.
    ColorWeights configured = cfg->getInitCandyColors();
    std::vector<ElementColor> usual(kUsualColors.begin(), kUsualColors.end());

    // Stops early when both sources run dry, as there is then nothing left to pick.
    for (int i = 0; i < wanted && !(configured.empty() && usual.empty()); ++i) {
        const ElementColor color = configured.empty() ? rng::pick(usual) : rng::pick(configured).first;
        const int usualWeight = candyColors.empty() ? kDefaultColorWeight : candyColors.begin()->second;
        candyColors[color] = configured.empty() ? usualWeight : configured[color];
        configured.erase(color);
        // A configured colour leaves the usual list too; otherwise it could be drawn again and
        // waste a turn.
        std::erase(usual, color);
    }
}

std::vector<ElementColor> GamePageData::listColors() const {
    std::vector<ElementColor> colors;
    for (const auto& [color, weight] : candyColors) colors.push_back(color);
    return colors;
}

// Finishes the elements that depend on the page's colours or on their neighbours in the layer.
void GamePageData::prepareMainLayer(ElementsLayerData& layer, const ElementsLayerCfg& cfg) {
    // Colours fixed by the level are kept. The null test matters for syrup, which may have nothing
    // inside.
    const auto colorIfOpen = [this](ElementData* element) {
        if (element && element->getElementColorCfg() == ElementColor::Unset)
            element->setElementColor(randomCandyColor());
    };
    for (const auto [key, element] : layer.getAllElementDataDic()) {
        if (element->is<CandyData>()) colorIfOpen(element);
        if (auto* syrup = elementCast<SryupData>(element)) colorIfOpen(syrup->getElementInside());
        if (auto* balloon = elementCast<HABalloonData>(element)) lace(*balloon, layer, cfg);
        if (auto* lamps = elementCast<LampsData>(element)) lamps->initColor(listColors());
    }
}

void GamePageData::addElementsLayerData(ElementsLayerData* layer) {
    if (!layer) return;
    RefPtr<ElementsLayerData>& filed = layers[layer->getElementsLayerType()];
    // Unlinking comes before linking, so that filing the same layer a second time still leaves it
    // attached to the page.
    if (filed) filed->setGamePageData(nullptr);
    filed = layer;
    layer->setGamePageData(this);
    layer->setTileRowEnd(rowSum);
    layer->setTileColEnd(colSum);

    const auto slot = static_cast<std::size_t>(layer->getElementsLayerType());
    // A type beyond the array is kept in the map alone, and getElementsLayerData then returns null
    // for it.
    if (slot < layersByType.size()) layersByType[slot] = layer;
}

// Flags are only set here, never cleared, so running it again does not lift a mark.
void GamePageData::coverCandysAndTile() {
    const auto forEachIn = [this](Layer type, auto&& visit) {
        const ElementsLayerData* layer = getElementsLayerData(type);
        if (!layer) return;
        for (const auto [key, element] : layer->getAllElementDataDic()) visit(element);
    };
    const auto mark = [this](Cell cell, std::initializer_list<Layer> types, void (ElementData::*setFlag)(bool)) {
        for (const Layer type : types) {
            if (ElementData* element = getElement(type, cell.row, cell.col)) (element->*setFlag)(true);
        }
    };
    const auto markTile = [this](Cell cell, void (TileData::*setFlag)(bool)) {
        TileData* tile = tilesLayerData ? tilesLayerData->getTileData(cell.row, cell.col) : nullptr;
        if (tile) (tile->*setFlag)(true);
    };

    // Clouds go before the check for a main layer, so shrubs are marked as clouded even on a page
    // without one.
    forEachIn(Layer::Cloud, [&](const ElementData* cloud) {
        if (cloud->is<CloudData>()) mark(cloud->getCell(), {Layer::Candy, Layer::Shrub}, &ElementData::setIsClouded);
    });
    if (!getElementsLayerData(Layer::Candy)) return;

    for (const Layer covers : {Layer::Picnic, Layer::Louvers}) {
        forEachIn(covers, [&](const ElementData* cover) {
            for (const Cell cell : cellsUnder(cover)) {
                // Clouds and shrubs can lie under a cover themselves, so they are marked along
                // with the candy.
                mark(cell, {Layer::Candy, Layer::Cloud, Layer::Shrub}, &ElementData::setIsCovered);
                markTile(cell, &TileData::setIsCovered);
            }
        });
    }
    forEachIn(Layer::Shrub, [&](const ElementData* shrub) {
        if (!shrub->is<ShrubData>()) return;
        mark(shrub->getCell(), {Layer::Candy}, &ElementData::setIsShrubed);
        markTile(shrub->getCell(), &TileData::setIsShrubed);
    });
}

// A board belongs to the smaller of its two cells, so the order of the arguments does not matter.
// Between (2,3) and (2,4) it is the right board of (2,3); between (2,3) and (3,3), its bottom
// board.
bool GamePageData::hasBoardBetween(Cell first, Cell second) const {
    const Cell owner = std::min(first, second);
    const Layer edge = first.row == second.row ? Layer::BoardRight : Layer::BoardBottom;
    return getElement<BoardData>(edge, owner.row, owner.col) != nullptr;
}

bool GamePageData::isBoarded(int fromRow, int fromCol, int toRow, int toCol) const {
    const Cell from{fromRow, fromCol};
    const Cell to{toRow, toCol};
    const int rows = std::abs(toRow - fromRow);
    const int cols = std::abs(toCol - fromCol);
    if (rows + cols == 1) return hasBoardBetween(from, to);
    // Only diagonal neighbours go on; the same cell or one further away counts as not boarded.
    if (rows != 1 || cols != 1) return false;

    const auto tiedTo = [this](Cell cell, Cell partner) {
        const auto* tie = getElement<TieData>(Layer::Candy, cell.row, cell.col);
        return tie && tie->isLinkedTo(partner.row, partner.col);
    };
    const auto blockedVia = [&](Cell corner) { return hasBoardBetween(from, corner) || hasBoardBetween(corner, to); };
    const Cell inRow{fromRow, toCol};
    const Cell inColumn{toRow, fromCol};
    // For a step from (0,0) to (1,1) the corners are (0,1) and (1,0). A tie between them crosses
    // the step and blocks it alone, whereas boards block it only if the ways round both corners
    // are shut.
    return tiedTo(inRow, inColumn) || tiedTo(inColumn, inRow) || (blockedVia(inRow) && blockedVia(inColumn));
}

bool GamePageData::isClouded(int row, int col) const {
    const auto* cloud = getElement<CloudData>(Layer::Cloud, row, col);
    return cloud && cloud->getElementStatus() != ElementStatus::Clearing;
}

GamePagePos GamePageData::getReleativeInitPos(GamePagePos pos) const {
    using enum GamePagePos;
    // Each position as a step from the centre, in the order of the enumeration.
    constexpr std::array<Cell, 9> kSteps{
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    // Seen from the centre, each position is already its own step.
    if (initPos == Center) return pos;
    const auto own = static_cast<std::size_t>(initPos);
    const auto other = static_cast<std::size_t>(pos);
    if (own >= kSteps.size() || other >= kSteps.size()) return Center;

    // From the page at {0,-1}, the centre {0,0} lies at {0,1}. The page at {0,1} would be {0,2},
    // which is not in the table, so the result is Center.
    const Cell step{kSteps[other].row - kSteps[own].row, kSteps[other].col - kSteps[own].col};
    const auto found = std::ranges::find(kSteps, step);
    return found == kSteps.end() ? Center : static_cast<GamePagePos>(found - kSteps.begin());
}

}  // namespace game
