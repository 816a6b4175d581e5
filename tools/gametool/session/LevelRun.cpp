/*
 * Opens a level in its real scene and plays on its board. Both forms of openLevel() end in open(),
 * which readies the player, makes the run and shows it. From then on the board is reached through
 * the game's rules rather than a pointer kept here, so waitUntilPlaying() and the cell functions
 * work on whichever level is being played and throw if there is none.
 */
#include "tools/gametool/session/LevelRun.h"

#include <algorithm>
#include <stdexcept>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/UserData.h"
#include "game/level/GameLayer.h"
#include "game/platform/TAEvents.h"

namespace gametool {
namespace {

GameLayer* open(Session& session, LevelData* record, const RunSetUp& setUp) {
    UserData* user = DataManager::currentUser();
    // Only ever raises the level: a player at 50 who opens level 20 stays at 50.
    user->setUnlockLevel(std::max(user->getUnlockLevel(), record->getLevelID()));
    user->checkUnlockProp();
    DataManager::sharedAppInfo()->setIsGDPR(true);

    const RefPtr<GameData> run = make<GameData>(record, make<TAEventLevel>(TALevelType::Normal, record->getLevelID()));
    // The caller's changes go in before the scene is made from the run.
    if (setUp) setUp(*run);
    session.show([&] { return GameLayer::scene(run); });
    return rules().getCurrentGamelayer();
}

CandyLayer& playingBoard() {
    CandyLayer* board = rules().getPlayingCandyLayer();
    if (!board) throw std::runtime_error("no level is being played");
    return *board;
}

}  // namespace

GameLayer* openLevel(Session& session, LevelCfg* level, const RunSetUp& setUp) {
    return open(session, make<LevelData>(level), setUp);
}

// Starts the session itself, because the record comes from the current player. The form above is
// handed a finished level, for which the session had to be running already.
GameLayer* openLevel(Session& session, int number, const RunSetUp& setUp) {
    session.start();
    LevelData* record = DataManager::currentUser()->getLevelData(number);
    // The player's data gives a record even for a number without a level; the missing
    // configuration tells.
    if (!record->getLevelCfg()) throw std::runtime_error("there is no level " + std::to_string(number));
    return open(session, record, setUp);
}

void choosePlan(ABTestLevel plan) { DataManager::currentUser()->getABTestData()->resetABTestLevel(plan); }

void waitUntilPlaying(Session& session, double limitSeconds) {
    if (session.waitUntil([] { return playingBoard().isAtRestAndTakingInput(); }, limitSeconds)) return;
    std::string message = "the board does not come to rest; it waits for:";
    // Adds what the board still waits for, so that a failed run names its causes.
    for (const std::string& cause : playingBoard().listWaits()) message += " " + cause + ";";
    throw std::runtime_error(message);
}

Vec2 cellPoint(Cell cell) {
    const CandyLayer& board = playingBoard();
    return board.toWorld(board.getTilePos(cell));
}

// Both points are worked out before the finger goes down, so the board should be at rest, as after
// waitUntilPlaying(); a pan would shift the cells.
void swapCells(Session& session, Cell from, Cell to) { session.drag(cellPoint(from), cellPoint(to)); }

}  // namespace gametool
