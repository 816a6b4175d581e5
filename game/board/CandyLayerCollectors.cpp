// Planes and blast candies: cleared pieces charge them, and they go off once the board rests.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/ClearableSprite.h"
#include "game/elements/GameAnimation.h"
#include "game/elements/MoveableSprite.h"
#include "game/elements/pieces/BlastCandySprite.h"
#include "game/elements/pieces/PlaneSprite.h"

namespace game {

namespace {

constexpr float kPlaneSecondsPerCell = 0.1f;
// Counted from the take-off. The cell stays occupied that long, which keeps the refill out of it.
constexpr float kPlaneLeavesCellAfter = 0.5f;
constexpr float kChargeSettles = 0.1f;

/// The collectors of one kind that lie open in the window and want the piece.
template <class Data>
std::vector<Data*> collectorsOf(const ElementsLayerData& layer, const ElementData* piece) {
    std::vector<Data*> found;
    layer.forEachCurCell([&](int row, int col) {
        Data* collector = layer.getElement<Data>(row, col);
        if (collector && !collector->isHidden() && collector->canCollect(piece)) found.push_back(collector);
    });
    return found;
}

// Umbrellas and globes take the plane's colour before they are cleared; other pieces are left as
// they are.
void pourPlaneColor(ElementData* element, const PlaneData& plane) {
    if (auto* umbrella = elementCast<UmbrellaData>(element)) umbrella->setFillColor(plane.getElementColor());
    if (auto* globe = elementCast<GlobeData>(element)) globe->setFillColor(plane.getElementColor());
}

}  // namespace

// One piece charges one plane. With collect orders 1, 3 and 3 the first plane drops out and chance
// decides between the other two. False means that no plane was charged.
bool CandyLayer::planeCharge(ElementSprite* sprite, float delay) {
    if (!sprite) return false;
    std::vector<PlaneData*> planes = collectorsOf<PlaneData>(*getElementsLayerData(), sprite->getElementData());
    if (planes.empty()) return false;
    const int highest = std::ranges::max(planes, {}, &PlaneData::getCollectOrder)->getCollectOrder();
    std::erase_if(planes, [highest](const PlaneData* plane) { return plane->getCollectOrder() != highest; });

    auto* plane = getSprite<PlaneSprite>(rng::pick(planes)->getCell());
    if (!plane) return false;
    const float arrival = delay + rules().playPlaneCollectAni(sprite, plane, delay);
    plane->collect(sprite, arrival);
    // The plane waits for its latest arrival. Pieces arriving at 0.4, 0.7 and 0.5 leave the delay
    // at 0.7.
    plane->setTakeOffDelay(std::max(plane->getTakeOffDelay(), arrival));
    return true;
}

void CandyLayer::planeTakeOff(PlaneSprite* plane) {
    auto* data = plane ? plane->getData() : nullptr;
    if (!data) return;
    const Cell home = data->getCell();
    const float start = plane->getTakeOffDelay();
    // Asked before the other layers are cleared, so it tells how the cell was while the plane
    // stood on it.
    const bool spreadJam = rules().isJamed(home.row, home.col);
    rules().clearInOtherLayerWhenCandyClear(plane);

    const std::vector<Cell> path = cellsToEdge(home, data->getDirection());
    // With a start of 0.6 the first cell is hit at 0.7, the second at 0.8 and the third at 0.9,
    // while the plane's own cell is freed at 1.1.
    const auto timeAt = [start](std::size_t index) { return start + kPlaneSecondsPerCell * (index + 1); };
    // A pass of its own, so the louver calls for the whole path are made before clearByPlane looks
    // at the first piece.
    for (std::size_t i = 0; i < path.size(); ++i) {
        rules().clearLouverInPath(path[i].row, path[i].col, timeAt(i), data->getDirection());
    }
    for (std::size_t i = 0; i < path.size(); ++i) clearByPlane(path[i].row, path[i].col, timeAt(i), spreadJam, data);

    // Raised now, not at take-off, so the plane is counted during the wait too. It is lowered
    // again once the cell is vacated.
    ++pending.takingOffPlaneCount;
    const auto takeOff = [plane = RefPtr(plane)] {
        rules().playPlaneTakeOffAni(plane);
        plane->setIsLock(true);
        plane->removeFromParent();
    };
    const auto freeCell = [this, home] {
        // Queued only after it is vacated, because a queued cell has to be empty for the refill.
        vacateCell(home);
        --pending.takingOffPlaneCount;
        queueCell(home);
    };
    runAction(sequence(delay(start), takeOff, delay(kPlaneLeavesCellAfter), freeCell));
}

void CandyLayer::clearByPlane(int row, int col, float delay, bool spreadJam, PlaneData* plane) {
    if (!plane || !getElementsLayerData()->InCurArea(row, col)) return;
    const bool alongRow = row == plane->getRow();
    if (spreadJam && !checkIfStopJamSpreading(row, col)) rules().addJamDirectly(row, col, delay, false);
    // The tile is hit even if it holds no piece that can be cleared; what follows concerns the
    // piece alone.
    rules().triggerClear(row, col, delay, alongRow ? ClearCause::PlaneRow : ClearCause::PlaneColumn, plane->getRow(),
                         plane->getCol());

    auto* piece = getSprite<ClearableSprite>({row, col});
    if (!piece || !piece->getElementData()->getCanClear()) return;
    // A piece on the move is stopped before isFree is asked, so the answer is for a piece at rest.
    elementStopRepairIgnoreAnything(piece->asMoveable(), false);
    if (!isFree(piece)) return;

    // The piece itself records the other of the two causes.
    ElementData* element = piece->getElementData();
    stampHit(piece, {alongRow ? ClearCause::PlaneColumn : ClearCause::PlaneRow, delay});
    if (rules().isJamed(row, col)) element->setCanSpreadJam(true);
    pourPlaneColor(element, *plane);
    scorePiece(piece, delay);

    const auto* lamps = elementCast<LampsData>(element);
    // True for upright lamps hit along a row and for level lamps hit along a column. Those take an
    // ordinary hit, while lamps lying along the flight are cleared completely like other pieces.
    const bool crossesLamps = lamps && lamps->getIsVertical() == alongRow;
    crossesLamps ? piece->clear() : piece->clearCompletely();
}

// Unlike planeCharge, this feeds each blast candy that wants the piece, not just one.
bool CandyLayer::blastCandyCharge(ElementSprite* sprite, float delay) {
    if (!sprite) return false;
    bool taken = false;
    for (const BlastCandyData* data : collectorsOf<BlastCandyData>(*getElementsLayerData(), sprite->getElementData())) {
        auto* blastCandy = getSprite<BlastCandySprite>(data->getCell());
        if (!blastCandy || data->getJustBlasted()) continue;
        const float arrival = delay + rules().playBlastCandyCollectAni(sprite, blastCandy, delay);
        ++pending.chargingBlastCandyCount;
        blastCandy->collect(sprite, arrival);
        blastCandy->setBlastDelay(std::max(blastCandy->getBlastDelay(), arrival));
        // The charge stays counted a little past the arrival. A delay of 0.2 and a flight of 0.5
        // give an arrival at 0.7, and the count drops at 0.8.
        runAction(after(arrival + kChargeSettles, [this] { --pending.chargingBlastCandyCount; }));
        taken = true;
    }
    return taken;
}

void CandyLayer::blastCandyActivate(BlastCandySprite* blastCandy) {
    auto* data = blastCandy ? blastCandy->getData() : nullptr;
    if (!data) return;
    blastCandy->setIsLock(true);
    ++pending.blastingBlastCandyCount;
    data->setTargetCollectNum(0);
    // Set before the wait begins, so blastCandyCharge passes this candy over while its blast is
    // pending.
    data->setJustBlasted(true);

    runAction(after(blastCandy->getBlastDelay(), [this, sprite = RefPtr(blastCandy)] {
        // Read when the delay is over, so the blast is centred on the cell the candy has then.
        const Cell cell = sprite->getCell();
        rules().playSpineAnimation(GameAnimation::BlastCandyExplode, getTileWorldPos(cell), sprite);
        clearNxNElements(cell.row, cell.col, BoomLevel::Small, nullptr, true, false);
        // Lowered only after the blast has been set off, so the board doesn't look at rest between
        // the wait and the clears.
        --pending.blastingBlastCandyCount;
        // The candy stays locked through its own blast and is released only afterwards.
        sprite->unlock();
        sprite->blast();
    }));
}

}  // namespace game
