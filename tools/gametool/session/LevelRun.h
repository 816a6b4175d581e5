#pragma once

#include <functional>

#include "game/config/GameKey.h"
#include "game/data/player/ABTestData.h"
#include "tools/gametool/session/Session.h"

namespace game {
class GameData;
class GameLayer;
class LevelCfg;
}  // namespace game

// Playing a level in the real scene, for tours, tests and bots. What cannot be done is thrown.

namespace gametool {

/// Changes a run before its scene is built: to choose boosters, say.
using RunSetUp = std::function<void(GameData&)>;

/// Shows a new run of a level, drawn or of the game's own, with its target banner still to come. The player has given
/// consent, and has come at least that far. The session must have been started before a level is drawn.
GameLayer* openLevel(Session& session, LevelCfg* level, const RunSetUp& setUp = {});
GameLayer* openLevel(Session& session, int number, const RunSetUp& setUp = {});

/// Puts the player of the running game on one plan of the A/B test, which decides whose levels they get.
void choosePlan(ABTestLevel plan);

/// Waits through banner, preview, pans and cascades until the board rests and takes input.
void waitUntilPlaying(Session& session, double limitSeconds = 60);

/// Both in one.
template <class Level>
GameLayer* startLevel(Session& session, Level level, const RunSetUp& setUp = {}) {
    GameLayer* scene = openLevel(session, level, setUp);
    waitUntilPlaying(session);
    return scene;
}

/// Where a cell of the playing page is on the screen.
Vec2 cellPoint(Cell cell);
/// Drags a piece onto its neighbour.
void swapCells(Session& session, Cell from, Cell to);

}  // namespace gametool
