/*
 * Walks an arrow round a conveyor belt without end. The belt's cells become one lap of steps that
 * repeats: a step into a portal cell calls transferTo and later endTransfer, and other steps are a
 * MoveAlongPath. Path positions are kept without offsetForRound, which endTransfer and
 * MoveAlongPath add when they place the arrow.
 */
#include "game/elements/ConveyorArrowSprite.h"

#include <algorithm>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "game/data/level/TilesLayerData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/ElementActionTag.h"
#include "game/elements/PortalPassage.h"
#include "game/level/TilesLayer.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

constexpr float kSecondsPerCell = 3;

}  // namespace

bool ConveyorArrowSprite::init() {
    const float tile = ConstantRes::getTileSize();
    setCascade(true);
    setContentSize({tile, tile});
    container = addChild(make<Node>());
    container->setContentSize(getContentSize());
    container->place(Anchor::Center, getContentCenter());
    container->setCascadeOpacity(true);
    container->addChildAt(frameSprite("GameElement/conveyor_arrow.png"), getContentCenter());
    return true;
}

void ConveyorArrowSprite::setRotation(float degrees) { container->setRotation(degrees); }

ConveyorArrowSprite* ConveyorArrowSprite::createAMirrorSprite() const {
    auto* mirror = make<ConveyorArrowSprite>();
    mirror->setRotation(container->getRotation());
    return mirror;
}

void ConveyorArrowSprite::moveAlongConveyor(int row, int col, ConveyorData* belt, TilesLayer* tilesLayer) {
    if (!belt || !tilesLayer) return;
    const TilePosList& cells = belt->getAllPos();
    const auto start = findTilePos(cells, row, col);
    if (start == cells.end()) return;

    ActionList lap;
    const auto first = static_cast<std::size_t>(start - cells.begin());
    // Wraps by modulo, so that the lap ends on the cell where it began and can repeat without a
    // jump. With 4 cells and first = 2, the steps are 2 to 3, 3 to 0, 0 to 1 and 1 to 2.
    for (std::size_t i = first; i < first + cells.size(); ++i)
        lap.push_back(createStep(*cells[i % cells.size()], *cells[(i + 1) % cells.size()], *tilesLayer));
    runAction(repeatForever(sequence(lap)));
}

Action* ConveyorArrowSprite::createStep(const TilePos& from, const TilePos& to, TilesLayer& tilesLayer) {
    const Vec2 target = tilesLayer.getTilePos(to.getRow(), to.getCol());
    if (!to.getIsPortal()) return make<MoveAlongPath>(kSecondsPerCell, target);

    const TileData* nearSide = tilesLayer.getTilesLayerData()->getTileData(from.getRow(), from.getCol());
    const TileData* farSide = tilesLayer.getTilesLayerData()->getTileData(to.getRow(), to.getCol());
    if (!nearSide || !farSide) return nullptr;
    const Direction enterType = directionOf(farSide->getConveyType());
    const Direction exitType = directionOf(nearSide->getConveyType());
    // The passage runs as a tagged action beside the lap, so this step only waits the same time
    // and closes it. Stopping that tag leaves the lap running.
    return sequence(call([=, this] { transferTo(target, enterType, exitType); }),
                    after(kSecondsPerCell, [this] { endTransfer(); }));
}

void ConveyorArrowSprite::transferTo(Vec2 target, Direction enterType, Direction exitType) {
    endTransfer();
    isTranfer = true;
    transferTargetPos = target;
    conveyorEnterType = enterType;
    conveyorExitType = exitType;

    mirrorSprite = createAMirrorSprite();
    sendMirrorIn(*mirrorSprite, *this, target, enterType, kSecondsPerCell);
    runAction(leaveThroughPortal(exitType, kSecondsPerCell), ElementActionTag::Transfer);
}

void ConveyorArrowSprite::endTransfer() {
    // Only transferTo sets the flag, and it makes the mirror too, so past this line there is one
    // to remove. A repeated call stops here.
    if (!std::exchange(isTranfer, false)) return;
    stopActionByTag(ElementActionTag::Transfer);
    setPosition(transferTargetPos + offsetForRound);
    setScale(1);
    container->setOpacity(255);
    std::exchange(mirrorSprite, nullptr)->removeFromParent();
}

void MoveAlongPath::onStart() {
    arrow = dynamic_cast<ConveyorArrowSprite*>(getTarget());
    if (!arrow) return;
    origin = previous = arrow->getPosition() - arrow->getOffsetForRound();
    span = end - origin;
}

void MoveAlongPath::update(float progress) {
    if (!arrow) return;
    // Takes over a shift that something else gave the arrow since the last update. With previous
    // at 50 and offset 0, an arrow found at 60 moves origin by 10. If the offset grew by 10 as
    // well, the difference is 0 and the path stays put.
    origin += arrow->getPosition() - arrow->getOffsetForRound() - previous;
    previous = origin + span * progress;
    arrow->setPosition(previous + arrow->getOffsetForRound());
}

}  // namespace game
