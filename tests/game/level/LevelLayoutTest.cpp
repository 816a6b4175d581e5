/*
 * Opens a full board in fresh sessions, once per screen height or language, and measures where the
 * board and the displays end up.
 */
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/level/TilesLayer.h"
#include "tests/game/level/LevelSceneTest.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// Nine rows of nine cells, the largest board the layout has to hold.
GameLayer* openFullBoard(gametool::Session& session) {
    std::string board;
    for (int row = 0; row < 9; ++row) board += "?????????\n";
    session.start();
    return gametool::openLevel(session, levelOf(board));
}

// The layout follows from the sizes of the two background pictures, so a change of art can break it.
TEST(LevelLayout, TheLargestBoardFitsBetweenHammersAndGuestsOnEveryScreen) {
    // Thirteen screens of the same width, from 3:4 at 1440 to 5:12 at 2592.
    for (int height = 1440; height <= 2592; height += 96) {
        SCOPED_TRACE(height);
        gametool::Session session({.frame = Size(1080, static_cast<float>(height))});
        const Rect board = openFullBoard(session)->getPlayingPage()->getTilesLayer()->getWorldBoundingBox();
        EXPECT_GT(board.minX(), 0);
        EXPECT_GT(board.size.width, winSize().width * 2 / 3);
        EXPECT_GT(board.minY(), session.find("booster4")->getWorldBoundingBox().maxY());
        // Y grows upwards, so the board's upper edge has to stay 40 px below the guests' layer.
        EXPECT_LT(board.maxY(), session.find("RolesLayer")->getPositionY() - px(40));
    }
}

TEST(LevelLayout, ArabicMirrorsTheDisplay) {
    const auto offsetsFromMiddle = [](VLLanguageType language) {
        // The session ends with each call, so the two languages never share a scene.
        gametool::Session session({.language = language});
        std::vector<float> offsets{openFullBoard(session)->getStarPos(2).x - winCenter().x};
        for (const char* name : {"moves", "SilverInfoNode", "booster4", "pause"}) {
            offsets.push_back(session.find(name)->getWorldPosition().x - winCenter().x);
        }
        EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
        return offsets;
    };
    const auto english = offsetsFromMiddle(VLLanguageType::English);
    const auto arabic = offsetsFromMiddle(VLLanguageType::Arabic);
    // Mirroring changes the sign of a distance from the middle: what lies 100 to the right in
    // English belongs 100 to the left in Arabic, give or take 2.
    for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NEAR(arabic[i], -english[i], 2) << i;
}

}  // namespace
}  // namespace game
