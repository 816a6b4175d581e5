// The sweeps along rows and columns, and what stops them and their jam.

#include <algorithm>
#include <array>
#include <optional>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/ClearPattern.h"
#include "game/board/GameController.h"
#include "game/config/CellShapes.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/CoverData.h"
#include "game/data/level/elements/LinkedData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimation.h"
#include "game/elements/MoveableSprite.h"
#include "game/ui/DirectionToVec2.h"

namespace game {

namespace {

// Time from the start of a sweep until the beam sets out from its source.
constexpr float kSweepLead = 0.1f;
constexpr float kSecondsPerSweptCell = 0.038f;
constexpr float kColumnsAfterRows = 0.5f;
// Real stops lie at distance 1 or more, so a negative number cannot be mistaken for one.
constexpr int kRunsToTheEdge = -1;

/// A row or a column, as a sweep runs along it.
struct Axis {
    ClearCause cause;
    Direction forward;
    Direction backward;
    // The two directions across the beam, in which pieces are pushed away.
    std::array<Direction, 2> sides;
};

constexpr Axis kAlongRow{ClearCause::Row, Direction::Right, Direction::Left, {Direction::Up, Direction::Down}};
constexpr Axis kAlongColumn{ClearCause::Column, Direction::Down, Direction::Up, {Direction::Left, Direction::Right}};

/// One beam: it runs from the pattern's source to both sides, until the window ends or a nut stops it.
class Sweep {
public:
    Sweep(CandyLayer& board, const ClearPattern& pattern, const Axis& axis, float delay)
        : board(board), pattern(pattern), axis(axis), delay(delay) {}

    void hitSource() const {
        pattern.hitSource(axis.cause, delay);
        // No heading yet, so the neighbours of the source are pushed straight outwards.
        pushSides(pattern.getSource(), Direction::None, delay);
    }

    void run() const {
        // Both arms are run before anything is drawn, because the animation needs to know where
        // each one ends. show takes the backward stop first.
        const auto after = runArm(axis.forward, 1, true);
        show(runArm(axis.backward, 1, true), after);
    }

    /// Starts beyond the three middle cells, whose pieces other sweeps have taken.
    void runBeyondMiddle() const {
        // Direction::None stands for the source itself. The pieces in these three cells are
        // spared, and only the other layers are hit.
        for (const Direction direction : {Direction::None, axis.forward, axis.backward}) {
            pattern.hitOtherLayers(cellAt(direction, 1), axis.cause, delay);
        }
        const auto arm = [this](Direction direction) {
            // A nut right beside the source blocks the arm before it begins. Otherwise the arm
            // starts at distance 2 and pushes nothing aside.
            return stopsAt(cellAt(direction, 1)) ? std::optional(1) : runArm(direction, 2, false);
        };
        const auto after = arm(axis.forward);
        show(arm(axis.backward), after);
    }

private:
    Cell cellAt(Direction direction, int distance) const { return stepFrom(pattern.getSource(), direction, distance); }
    // With no delay, the cell at distance 3 is reached after 0.1 + 3 * 0.038 = 0.214 s.
    float timeAt(int distance) const { return delay + kSweepLead + distance * kSecondsPerSweptCell; }
    bool stopsAt(Cell cell) const { return CandyLayer::checkIfStopRowCol(board.getElementSprite(cell)); }

    /// The distance at which the arm was stopped, if it was.
    std::optional<int> runArm(Direction direction, int firstDistance, bool pushes) const {
        // Ends at the edge of the pattern's area, which is reported as no stop.
        for (int distance = firstDistance; pattern.inArea(cellAt(direction, distance)); ++distance) {
            const Cell cell = cellAt(direction, distance);
            // The hit comes before the stop test, so the nut that ends the beam takes a blow too.
            // A nut that is already clearing by then lets the beam pass.
            pattern.hitSweptCell(cell, axis.cause, timeAt(distance));
            if (pushes) pushSides(cell, direction, timeAt(distance));
            if (stopsAt(cell)) return distance;
        }
        return std::nullopt;
    }

    /// Two pieces on each side give way, outwards and along with the beam.
    void pushSides(Cell cell, Direction heading, float time) const {
        const float tile = ConstantRes::getTileSize();
        for (const Direction side : axis.sides) {
            const Vec2 away =
                DirectionToVec2::getVec2WithDirection(side) + DirectionToVec2::getVec2WithDirection(heading);
            // With a tile of 120 points the nearer piece shifts by 20 and the farther by 12, each
            // along both the side and the heading.
            const Cell near = stepFrom(cell, side);
            const Cell far = stepFrom(near, side);
            board.pushAndBack(near.row, near.col, away * (tile / 6), time);
            board.pushAndBack(far.row, far.col, away * (tile / 10), time);
        }
    }

    void show(std::optional<int> stopBefore, std::optional<int> stopAfter) const {
        // The animation runs the full length on a side where no stop was found.
        rules().playClearRowColAnimation(axis.cause == ClearCause::Row, board.getTileWorldPos(pattern.getSource()),
                                         stopBefore.value_or(kRunsToTheEdge), stopAfter.value_or(kRunsToTheEdge),
                                         delay);
        if (stopBefore) markStop(axis.backward, *stopBefore);
        if (stopAfter) markStop(axis.forward, *stopAfter);
    }

    void markStop(Direction direction, int distance) const {
        // Timed to the moment the beam reaches the stopping cell. The position is looked up only
        // then.
        board.runAction(after(timeAt(distance), [layer = &board, cell = cellAt(direction, distance)] {
            rules().playSpineAnimation(GameAnimation::LineHit, layer->getTileWorldPos(cell));
        }));
    }

    CandyLayer& board;
    // A copy, so a Sweep may be built from a temporary pattern. The axis is only referred to and
    // must outlive the Sweep, as the two constants do.
    const ClearPattern pattern;
    const Axis& axis;
    const float delay;
};

void clearLine(CandyLayer& board, const ClearPattern& pattern, const Axis& axis, float delay, bool includeSource) {
    // A source outside the area makes no sweep at all, even if the line would cross the window.
    // clear3RowColElements relies on this at the edges.
    if (!pattern.inArea(pattern.getSource())) return;
    const Sweep sweep(board, pattern, axis, delay);
    if (includeSource) sweep.hitSource();
    sweep.run();
}

bool keepsJamOut(const ElementData& element) {
    using enum ElementType;
    constexpr std::array kAlways{Wool,    Sryup, Shrub,   GiftBox, MaltoseBox, Nut,    Umbrella,
                                 Crystal, Laser, Plane,   Lamps,   Vacuums,    ToyBox, BlastCandy,
                                 Bottle,  Globe, Compass, Statue,  Toaster,    Drink};
    // These types, and anything locked or wrapped, keep the jam out whatever state they are in.
    if (std::ranges::count(kAlways, element.getElementType()) > 0 || element.isLock() || element.isWrapped()) {
        return true;
    }
    const bool going = element.getElementStatus() == ElementStatus::Clearing;
    // Chocolate lets jam in only while its last layer is going. Level 2 and clearing still keeps
    // it out, and so does level 1 at rest.
    if (const auto* block = elementCast<ChocolateData>(&element)) return block->getChocolateLevel() != 1 || !going;
    // Ties follow the same rule as chocolate.
    if (const auto* tie = elementCast<TieData>(&element)) return tie->getTieLevel() != 1 || !going;
    return false;
}

}  // namespace

void CandyLayer::clearRowElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                                  bool spreadJam) {
    clearLine(*this, {*this, {row, col}, clearBy, includeSource, spreadJam}, kAlongRow, delay, includeSource);
}

void CandyLayer::clearColElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                                  bool spreadJam) {
    clearLine(*this, {*this, {row, col}, clearBy, includeSource, spreadJam}, kAlongColumn, delay, includeSource);
}

void CandyLayer::clearCrossElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                                    bool spreadJam) {
    const ClearPattern pattern(*this, {row, col}, clearBy, includeSource, spreadJam);
    if (!pattern.inArea({row, col})) return;
    // The shared cell is hit once here, as a bomb. run() leaves the source alone, so the two
    // sweeps do not hit it again.
    if (includeSource) pattern.hitSource(ClearCause::Bomb, delay);
    Sweep(*this, pattern, kAlongRow, delay).run();
    Sweep(*this, pattern, kAlongColumn, delay).run();
    rules().playSpineAnimation(GameAnimation::CrossExplode, getTileWorldPos({row, col}));
}

void CandyLayer::clear3RowColElements(int row, int col, float delay, ClearableElementData* clearBy, bool includeSource,
                                      bool spreadJam) {
    const ClearPattern pattern(*this, {row, col}, clearBy, includeSource, spreadJam);
    // Each row includes its own middle cell, so the block of nine around the centre is struck by
    // the rows. Rows outside the window drop out in clearLine.
    for (const int sweptRow : {row + 1, row - 1, row}) clearRowElements(sweptRow, col, delay, clearBy, true, false);

    // The sound, the shake and the light come twice, once with the rows and once with the columns
    // half a second later.
    for (const float time : {delay, delay + kColumnsAfterRows}) {
        runAction(after(time, [this, row, col] {
            SoundManager::playEffect(SoundEffect::ClearRow);
            rules().shakeTheTiles(3, 0);
            rules().playSpineAnimation(GameAnimation::BombMixLight, getTileWorldPos({row, col}));
        }));
    }

    // The columns pass through the block that the rows have struck, so they begin beyond it and
    // touch only the other layers inside.
    for (const Cell middle : {Cell{row, col - 1}, Cell{row, col}, Cell{row, col + 1}}) {
        if (!pattern.inArea(middle)) continue;
        Sweep(*this, pattern.from(middle), kAlongColumn, delay + kColumnsAfterRows).runBeyondMiddle();
    }
}

void CandyLayer::pushAndBack(int row, int col, const Vec2& offset, float delay) {
    // The area is tested when the push is ordered, but the piece is looked up when it is due,
    // since the board may have changed in between.
    if (!getElementsLayerData()->InCurArea(row, col)) return;
    runAction(after(delay, [this, row, col, offset] {
        auto* piece = getSprite<MoveableSprite>({row, col});
        // A piece that is no longer free is left where it is.
        if (piece && isFree(piece)) piece->pushAndBack(0, offset);
    }));
}

bool CandyLayer::checkIfStopRowCol(ElementSprite* sprite) {
    // An empty cell does not stop a beam.
    const ElementData* element = sprite ? sprite->getElementData() : nullptr;
    // A nut that is clearing or hidden is no obstacle either.
    return element && element->getElementType() == ElementType::Nut &&
           element->getElementStatus() != ElementStatus::Clearing && !element->isHidden();
}

bool CandyLayer::checkIfStopJamSpreading(int row, int col) {
    // The piece is asked first. If it would let the jam in, or there is none, a cover, shrub or
    // cloud on the cell can still keep it out.
    if (ElementSprite* sprite = getElementSprite(row, col); sprite && keepsJamOut(*sprite->getElementData())) {
        return true;
    }
    const TileData* tile = rules().getTileData(row, col);
    return (tile && (tile->getIsCovered() || tile->getIsShrubed())) || rules().isClouded(row, col);
}

}  // namespace game
