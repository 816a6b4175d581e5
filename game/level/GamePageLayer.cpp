// Building a page: its frames, layers and decorations.

#include "game/level/GamePageLayer.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "game/config/ElementsLayerCfg.h"
#include "game/data/level/GamePageData.h"
#include "game/data/level/elements/CoverData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/ElementLayer.h"
#include "game/elements/ElementLayerCreator.h"
#include "game/level/LevelLayout.h"
#include "game/level/TilesLayer.h"
#include "game/ui/DirectionToVec2.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLClipLayer.h"

namespace game {
namespace {

constexpr float kOutArrowSeconds = 0.66f;

int zOf(ElementsLayerType type) { return ElementsLayerCfg::getLayerZOrder(type); }

// Columns give the width and rows the height: 9 rows by 7 columns are 7 tiles wide and 9 tall.
Size gridSize(int rows, int cols) {
    return Size(static_cast<float>(cols), static_cast<float>(rows)) * ConstantRes::getTileSize();
}

template <class T>
T* addCentred(Node* parent, T* layer, int z) {
    if (layer) layer->place(Anchor::Center, parent->getContentCenter());
    return parent->addChild(layer, z);
}

/// Puts a decoration that is laid out in a tile's space on another layer, at the same place on the screen.
void moveOnto(Node* layer, const TileSprite& tile, Node* decoration, int z = 0) {
    // The position is read in the tile's space, taken to the world and then into the layer's
    // space, so the tile and the layer must already stand where they belong.
    if (decoration) layer->addChildAt(decoration, layer->toLocal(tile.toWorld(decoration->getPosition())), z);
}

// One round takes 1.32 seconds: the arrow fades in over px(30) of drift, fades out over as much
// again, and jumps back to its start. That start is read here, so the arrow must be on its final
// layer and in its place before the call.
void runOutArrow(Node* arrow, Direction direction) {
    const Vec2 step = DirectionToVec2::getVec2WithDirection(direction) * px(30);
    const auto drift = [&] { return easeSineInOut(moveBy(kOutArrowSeconds, step)); };
    arrow->runAction(repeatForever(together(fadeIn(kOutArrowSeconds), drift()),
                                   together(fadeOut(kOutArrowSeconds), drift()), placeAt(arrow->getPosition())));
}

}  // namespace

GamePageLayer::GamePageLayer() = default;

GamePageLayer::~GamePageLayer() = default;

// The order matters. The frames are measured from the page's size, the tiles and elements hang on
// the board that buildFrames makes, and the decorations can be converted to other layers only once
// everything has its place.
bool GamePageLayer::init(GamePageData* data) {
    if (!data) return false;
    gamePageData = data;
    margin = px(26);
    setIgnoreAnchor(false);
    setContentSize(gridSize(data->getGameAreaRow(), data->getGameAreaCol()) + Size(2 * margin, 2 * margin));
    buildFrames();

    tilesLayer = addCentred(boardLayer, make<TilesLayer>(data->getTilesLayerData(), boardLayer->getContentSize()),
                            zOf(ElementsLayerType::IceSticks) - 1);
    for (const auto& [type, layerData] : data->getAllElementDataDic()) buildElementLayer(layerData);
    refreshBoardEndSprite();
    if (tilesLayer) {
        for (auto [key, tile] : tilesLayer->getAllTileSprite()) takeDecorations(*tile);
    }

    for (const auto& [index, checkpoint] : data->getAllCheckpointDic()) data->resetElementWhenInitForCheckpoint(index);
    moveToCheckpoint(data->getStartCheckpointIndex(), false);
    // The data has been set to the start checkpoint by now. Only the index and the board's
    // position go on to the last one, and the preview counts that index back down to the start.
    if (const CheckpointData* last = data->getCheckpointData(data->getEndCheckpointIndex())) {
        data->setCurCheckpointIndex(data->getEndCheckpointIndex());
        placeBoard(boardPositionAt(*last));
    }
    return true;
}

void GamePageLayer::buildFrames() {
    const bool scrolls = gamePageData->getAllCheckpointDic().size() > 1;
    pageClip = addChild(make<VLClipLayer>(getContentSize()));
    pageClip->setClipToBounds(scrolls);
    boardLayer = pageClip->addChild(make<Layer>());
    boardLayer->setContentSize(gridSize(gamePageData->getRowSum(), gamePageData->getColSum()));
    boardLayer->place(Anchor::TopLeft, {margin, getHeight() - margin});

    // The page reaches 26 beyond the window's cells on each side, and this frame is to reach 125,
    // so it adds 99 on each side, or 198 in all.
    const float overhang = 2 * (px(125) - margin);
    auto* notClipFrame = addCentred(this, make<VLClipLayer>(getContentSize() + Size(overhang, overhang)), 0);
    notClipFrame->setClipToBounds(scrolls);
    notClipLayer = notClipFrame->addChild(make<Layer>());
    notClipLayer->setContentSize(getContentSize());
    notClipLayer->place(Anchor::TopLeft, notClipFrame->toLocal(toWorld({0, getHeight()})));
    // The two layers have different parents, so the same place has different coordinates in each.
    // In px units, on a page of height H, notClipLayer stands at (99, H + 99) and the board at
    // (26, H - 26). The offset of (73, 125) has to hold through every later move.
    notClipOffset = notClipLayer->getPosition() - boardLayer->getPosition();
}

// A type for which the creator returns null gets no entry in elementLayers, so getElementLayer
// answers null for it.
ElementLayer* GamePageLayer::buildElementLayer(ElementsLayerData* data) {
    const ElementsLayerType type = data->getElementsLayerType();
    ElementLayer* layer = ElementLayerCreator::createElementLayer(data, boardLayer->getContentSize());
    if (layer) elementLayers[type] = addCentred(boardLayer, layer, zOf(type));
    return layer;
}

void GamePageLayer::takeDecorations(const TileSprite& tile) {
    if (Sprite* first = tile.getTileOutSprite()) {
        const Direction out = tile.getTileData()->getOutDirection();
        Sprite* second = tile.getTileOutSprite2();
        moveOnto(notClipLayer, tile, first);
        moveOnto(notClipLayer, tile, second);
        runOutArrow(first, out);
        // The second arrow starts half a round later, so that it fades in while the first fades
        // out.
        second->runAction(after(kOutArrowSeconds, [second, out] { runOutArrow(second, out); }));
    }

    // Pieces pass between the back of a portal and its front.
    const int pieces = zOf(ElementsLayerType::Candy);
    // With Candy at 20, for example, the first two sprites take 18 and 19, below the pieces, and
    // the rest take 21 to 24, above them.
    moveOnto(boardLayer, tile, tile.getPortalOutTopSprite(), pieces - 2);
    moveOnto(boardLayer, tile, tile.getPortalInBotSprite(), pieces - 1);
    moveOnto(boardLayer, tile, tile.getPortalInSprite(), pieces + 1);
    moveOnto(boardLayer, tile, tile.getPortalOutSprite(), pieces + 2);
    moveOnto(boardLayer, tile, tile.getPortalInParticle(), pieces + 3);
    moveOnto(boardLayer, tile, tile.getPortalOutParticle(), pieces + 4);
    moveOnto(notClipLayer, tile, tile.getEffectEnterSprite());
}

ElementLayer* GamePageLayer::getElementLayer(ElementsLayerType type) const {
    const auto found = elementLayers.find(type);
    return found == elementLayers.end() ? nullptr : found->second;
}

// The data joins the page before the layer is built, and is set to the current checkpoint only
// once there is a layer to show it.
void GamePageLayer::addElementLayer(ElementsLayerType type) {
    if (getElementLayer(type)) return;
    auto* data = make<ElementsLayerData>();
    data->setElementsLayerType(type);
    gamePageData->addElementsLayerData(data);
    if (buildElementLayer(data)) data->setToCheckpoint(gamePageData->getCurCheckpointData());
}

// The caps of unbreakable boards are built once and kept. The others are thrown away and rebuilt
// on each call, since the levels they depend on may have changed.
void GamePageLayer::refreshBoardEndSprite() {
    if (!tilesLayer) return;
    if (!getElementLayer(ElementsLayerType::BoardRight) && !getElementLayer(ElementsLayerType::BoardBottom)) return;
    if (!boardEndLayer) boardEndLayer = buildBoardEnds(true);
    if (clearableBoardEndLayer) clearableBoardEndLayer->removeFromParent();
    clearableBoardEndLayer = buildBoardEnds(false);
}

Node* GamePageLayer::buildBoardEnds(bool permanent) {
    // A corner is named by the cell to its lower right; boards that meet there share a cap.
    std::set<Cell> corners;
    for (const ElementsLayerType type : {ElementsLayerType::BoardRight, ElementsLayerType::BoardBottom}) {
        const ElementsLayerData* layer = gamePageData->getElementsLayerData(type);
        if (!layer) continue;
        for (auto [key, element] : layer->getAllElementDataDic()) {
            const auto* board = elementCast<BoardData>(element);
            const int level = board ? board->getBoardLevel() : 0;
            // Level 0 stands for no board and fits neither set. Levels from 1 to just below
            // kUnbreakableLevel get clearable caps, and kUnbreakableLevel itself gets permanent
            // ones.
            if (permanent ? level != BoardData::kUnbreakableLevel : level < 1 || level >= BoardData::kUnbreakableLevel)
                continue;
            const auto [row, col] = GameKey::getRowCol(key);
            // A right board on cell (2, 3) runs from corner (2, 4) to (3, 4), and a bottom board
            // there from (3, 3) to (3, 4). The set holds the shared corner (3, 4) once, so it gets
            // one cap.
            corners.insert(type == ElementsLayerType::BoardRight ? Cell{row, col + 1} : Cell{row + 1, col});
            corners.insert({row + 1, col + 1});
        }
    }

    auto* caps = make<Layer>();
    caps->setContentSize(boardLayer->getContentSize());
    // Half a tile left and up from a cell's centre lies the corner that the cell names.
    const Vec2 toCorner = Vec2(-0.5f, 0.5f) * ConstantRes::getTileSize();
    const char* frame = permanent ? "GameElement/Board/board_end.png" : "GameElement/Board/clearableboard_end.png";
    for (const auto [row, col] : corners)
        caps->addChildAt(frameSprite(frame), tilesLayer->getTilePos(row, col) + toCorner);
    return addCentred(boardLayer, caps, zOf(ElementsLayerType::BoardRight));
}

// The decorations now hang on other layers, but each tile still hands out its own, so they are
// found through the tiles. Visibility is set both ways, which brings back those that the window
// has come to cover, so this has to run again after the window moves.
void GamePageLayer::hideOutNotClipSprite() {
    if (!tilesLayer || !isSquatScreen()) return;
    for (auto [key, tile] : tilesLayer->getAllTileSprite()) {
        const auto [row, col] = GameKey::getRowCol(key);
        const bool inWindow = tilesLayer->getTilesLayerData()->InCurArea(row, col);
        for (Node* decoration : std::initializer_list<Node*>{tile->getPortalOutSprite(), tile->getPortalOutTopSprite(),
                                                             tile->getPortalInSprite(), tile->getPortalInBotSprite(),
                                                             tile->getEffectEnterSprite()}) {
            if (decoration) decoration->setVisible(inWindow);
        }
    }
}

// Takes out one entry at most. A layer added twice must be taken out twice before isConveying can
// turn false, and an unknown layer changes nothing.
void GamePageLayer::delConveyingLayer(ElementLayer* layer) {
    if (const auto found = std::ranges::find(conveyingLayers, layer); found != conveyingLayers.end()) {
        conveyingLayers.erase(found);
    }
}

}  // namespace game
