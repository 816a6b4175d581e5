/*
 * Answers whether the board is at work and whether it can take a move, and names the reasons. The
 * conditions stand once, in anyWork and anyObstacleToInput, and the visitor decides how they are
 * used. isBusy and isAtRestAndTakingInput return the condition itself and so stop at the first
 * that holds. listWaits always answers false, so it gets to see them all.
 */
#include <algorithm>
#include <ranges>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/elements/MoveableSprite.h"
#include "game/elements/obstacles/WoolSprite.h"

namespace game {

namespace {

/// " 3,4 (kind 1, status 6)" for each piece.
std::string describe(const auto& sprites) {
    // Each entry begins with a space, so the text can follow a name directly.
    std::string text;
    for (const ElementSprite* sprite : sprites) {
        text += " " + std::to_string(sprite->getRow()) + "," + std::to_string(sprite->getCol()) + " (kind " +
                std::to_string(static_cast<int>(sprite->getElementData()->getElementType())) + ", status " +
                std::to_string(static_cast<int>(sprite->getStatus())) + ")";
    }
    return text;
}

}  // namespace

/// Asks `visit(holds, name, pieces...)` about each thing that can keep a move open, until it answers true.
template <class Visit>
bool CandyLayer::anyWork(Visit visit) const {
    // Passes the pieces along with the answer, so that a visitor can describe them. The map of
    // falling pieces is reduced to its values for this.
    const auto list = [&](const char* name, const auto& pieces) { return visit(!pieces.empty(), name, pieces); };
    // While any of these holds, update does not get as far as closeMove. A counter listed here
    // must therefore come back to zero for each time it was raised, or the move stays open.
    return list("clearing", clearingSprites) || list("falling", std::views::values(refill.movingSprites)) ||
           visit(!swaps.exchangeGroups.empty() || !swaps.exchangeBackGroups.empty(), "a swap") ||
           visit(!refill.forbiddenTiles.empty(), "closed tiles") || list("rolling", wool.rollingWools) ||
           list("run over by wool", wool.woolClearSprites) || list("on belts", conveyingSprites) ||
           visit(pending.delayedCallCount > 0, "a delayed effect") ||
           visit(pending.toasterClearPending, "the toasters' exit") ||
           visit(pending.clearingPicnicCount > 0, "a picnic cloth") ||
           visit(pending.takingOffPlaneCount > 0, "a plane") ||
           visit(pending.chargingBlastCandyCount > 0, "a flight into a blast candy") ||
           visit(pending.blastingBlastCandyCount > 0, "a blast candy") ||
           visit(!rules().getAllLayerFinishClear(), "a clear in another layer") ||
           visit(!rules().getAllLayerFinishConvey(), "a belt in another layer");
}

/// The same about what keeps a settled board from taking a move.
template <class Visit>
bool CandyLayer::anyObstacleToInput(Visit visit) const {
    const GameData* run = rules().getCurrentGameData();
    // Nothing below can be asked without a run, so this is then the only reason given.
    if (!run) return visit(true, "a run");
    return visit(run->getGameStatus() != GameStatus::Playing, "play to start or go on") ||
           visit(!isUpdateScheduled(), "its step to be restarted") || visit(isNeedCheck, "the end of the move") ||
           visit(run->getWillConvey(), "the belts' turn") || visit(run->getWillWin(), "the win") ||
           visit(run->getWillFail(), "the fail") || visit(run->getWillMoveTile(), "the next window") ||
           visit(isLock, "its lock") || visit(lockedAfterOneExchangesLock, "the end of the swapping touch") ||
           visit(isAnyPieceBouncing(), "a bounce");
}

bool CandyLayer::isAnyPieceBouncing() const {
    for (auto [key, sprite] : allElementSprites) {
        const MoveableSprite* piece = sprite->asMoveable();
        // asMoveable gives null for elements that cannot move, and those are passed over.
        if (piece && piece->getIsBoundingWithCheckAction()) return true;
    }
    return false;
}

bool CandyLayer::isBusy() const {
    // Ignores the names and pieces that come with each question.
    return anyWork([](bool holds, const auto&...) { return holds; });
}

bool CandyLayer::isAtRestAndTakingInput() const {
    // The second visitor takes no pieces, because anyObstacleToInput passes none.
    return !isBusy() && !anyObstacleToInput([](bool holds, const char*) { return holds; });
}

std::vector<std::string> CandyLayer::listWaits() const {
    std::vector<std::string> waits;
    const auto note = [&](bool holds, const char* name, const auto&... pieces) {
        // The name is followed by the pieces, if there are any: one falling piece gives "falling
        // 3,4 (kind 1, status 6)", and a plane gives just "a plane".
        if (holds) waits.push_back((std::string(name) + ... + describe(pieces)));
        // Answering true would end the round at the first reason.
        return false;
    };
    anyWork(note);
    anyObstacleToInput(note);
    return waits;
}

}  // namespace game
