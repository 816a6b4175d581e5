/*
 * Turns one drawn page into a full level, and starts the engine on the game's source tables for
 * tests that need them.
 */
#include "tests/support/game/DrawnLevel.h"

#include "engine/io/Files.h"
#include "game/config/DataConfig.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/SourceAssets.h"

namespace game {

LevelCfg* levelOf(std::string board, Legend legend, std::vector<Guest> guests, int moves) {
    return drawLevel({.pages = {{std::move(board), std::move(legend)}}, .guests = std::move(guests), .moves = moves});
}

ConfiguredTest::ConfiguredTest() {
    // Set before the user is first fetched here, so that its files belong to the temporary folder.
    files::setWritablePath(saves.path());
    files::addSearchPath(gametool::kSourceAssets);
    DataManager::currentUser()->getABTestData()->resetABTestLevel(ABTestLevel::PlanA);
    DataConfig::shareInstance()->loadSources();
}

}  // namespace game
