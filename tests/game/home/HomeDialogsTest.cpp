/*
 * Plays the dialogs over the home screen as a player would: each test builds the screen through
 * the shared fixture, taps nodes by selector, waits in session time, and then reads the player's
 * data or the scene. Player data is prepared before the tap or dialog that depends on it. The
 * fixture's home pointer stands for the screen last opened, so comparing it with what findHome()
 * returns tells whether a tap left that screen.
 */
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "game/config/ConfigConstants.h"
#include "game/data/player/LevelData.h"
#include "game/home/dialogs/BuyBuildItemAlert.h"
#include "game/home/dialogs/NotEnoughSilverAlert.h"
#include "game/home/dialogs/RoomEntry.h"
#include "game/home/dialogs/RoomTableCell.h"
#include "game/home/dialogs/UnlockNewRoomAlert.h"
#include "tests/game/home/HomeFixture.h"

namespace game {
namespace {

class HomeDialogs : public HomeScreenTest {
protected:
    // The move comes before open(), because open() builds the screen for the room that is current
    // at that moment. The wait gives the list time to settle before a test taps it.
    void openRoomList(int currentRoom) {
        gametool::moveIntoRoom(currentRoom);
        open();
        session.tap("rooms");
        session.wait(1.5);
    }
};

TEST_F(HomeDialogs, AnItemCostsExactlyItsPriceAndOneCoinLessLeadsToTheStore) {
    open();
    // The slot is paid for first, so that the coin balance set below faces the price of the item
    // alone.
    buy(2);
    const int item = slotCfg(2).getAllBuildItem().rbegin()->first;
    // addCoin takes a difference, so the present balance is subtracted to land on one coin under
    // the price. With a price of 900 and 300 coins held, it adds 599 and leaves 899.
    user().addCoin(BuyBuildItemAlert::kPrice - 1 - user().getCoin());
    home->showBuyBuildItem(2, item);
    session.tap("BuyBuildItemAlert>buy");
    session.tap("BuyCoinAlert>close");
    EXPECT_FALSE(slot(2).hasItems());

    // The purchase dialog is still open under the closed store, so the same button is tapped
    // again. The balance now equals the price, and paying must leave exactly 0.
    user().addCoin(1);
    session.tap("BuyBuildItemAlert>buy");
    ASSERT_TRUE(becomesIdle());
    // Restarting makes the checks read what was saved. They go through user() and slot(), which
    // look the data up anew on each call, and not through home, which was set before the restart.
    session.kill();
    session.start();
    EXPECT_EQ(user().getCoin(), 0);
    EXPECT_EQ(slot(2).getCurrentItemID(), item);
}

TEST_F(HomeDialogs, TheListOpensAtTheCurrentRoomWhichOnlyClosesIt) {
    // The first room, one in the middle and the last one. Only the middle card is expected near
    // the centre of the window.
    for (const int current : {1, 13, kGameTotalRoomNum}) {
        openRoomList(current);
        const Node* card = session.waitFor(format("room%d>choose", current));
        if (current == 13) {
            EXPECT_NEAR(card->getWorldPosition().y, winCenter().y, px(30));
        }
        EXPECT_FALSE(shows(format("room%d>choose", current + 1)));
        // Tapped by position, so the touch goes to whatever lies there. An unchanged home pointer
        // afterwards means that the room was not entered again.
        session.tap(card->getWorldPosition());
        ASSERT_TRUE(becomesIdle()) << current;
        EXPECT_EQ(gametool::findHome(), home);
        EXPECT_FALSE(textures().find(roomCardFile(current, true)));
    }
}

TEST_F(HomeDialogs, AnotherRoomIsEnteredByItsCardButNotThroughTheHeader) {
    openRoomList(13);
    // A point 120 px below the top edge, over the header. The list has to survive this tap, since
    // the rest of the test chooses a card from it.
    session.tap(Vec2(winCenter().x, winSize().height - px(120)));
    session.wait(1);
    ASSERT_EQ(gametool::findHome(), home);

    // Set to the room about to be entered, so that the 0 read at the end shows that entering
    // cleared it.
    career().setShowRoomReddot(12);
    session.tap("room12>choose");
    session.waitForNo("ChooseRoomAlert");
    EXPECT_EQ(gametool::waitForHome(session)->getRoomData()->getRoomID(), 12);
    EXPECT_EQ(career().getShowRoomReddot(), 0);
}

TEST_F(HomeDialogs, AFarCardShowsAStandInUntilItsOwnHasLoadedOrIfThereIsNone) {
    open();
    session.tap("rooms");
    // Builds a cell outside the list and returns its live sprite, so that a later change of
    // texture can be seen through the same pointer.
    const auto pictureOf = [&](int room) {
        auto* cell = home->addChild(make<RoomTableCell>(1, room, format("room%d", room)));
        return cell->getBGSprite()->getChildByName<Sprite>("bg");
    };
    const Sprite* far = pictureOf(20);
    // One past the last room, a number for which there is no picture.
    const Sprite* missing = pictureOf(kGameTotalRoomNum + 1);
    const Texture* standIn = textures().find(roomCardFile(2, false));
    EXPECT_EQ(far->getTexture(), standIn);

    // The wait ends as soon as the far card changes its texture. The missing one is checked after
    // that, when a load has had time to finish, and must still show the picture of room 2.
    ASSERT_TRUE(session.waitUntil([&] { return far->getTexture() != standIn; }));
    EXPECT_EQ(far->getTexture(), textures().find(roomCardFile(20, false)));
    EXPECT_EQ(missing->getTexture(), standIn);
}

TEST_F(HomeDialogs, OnlyItsButtonEndsTheNewsOfARoom) {
    open();
    const struct {
        UnlockNewRoomTag kind;
        const char* button;
        bool opensStore;
    } cases[] = {{UnlockNewRoomTag::None, "continue", false}, {UnlockNewRoomTag::Update, "update", true}};
    for (const auto& [kind, button, opensStore] : cases) {
        make<UnlockNewRoomAlert>(nullptr, kind)->showInNode(home);
        session.wait(1.5);
        // Neither the back key nor a tap in the corner may close the alert.
        session.pressBack();
        session.tap(px(20, 20));
        session.wait(0.5);
        ASSERT_TRUE(shows("UnlockNewRoomAlert"));

        // Calls pile up over both cases, so only those after this count belong to the tap. If 4
        // were recorded before, the search starts at index 4.
        const std::size_t calls = session.getJavaCalls().size();
        session.tap(std::string("UnlockNewRoomAlert>") + button);
        EXPECT_EQ(std::any_of(session.getJavaCalls().begin() + calls, session.getJavaCalls().end(),
                              [](const auto& call) { return call.method == "showStore"; }),
                  opensStore);
        // The desktop has no store, and says so.
        if (opensStore) session.pressBack();
        EXPECT_TRUE(becomesIdle());
    }
}

TEST_F(HomeDialogs, WantOfSilverLeadsToALevelUntilTheLastIsWon) {
    open();
    make<NotEnoughSilverAlert>(false)->showInNode(home);
    session.tap("NotEnoughSilverAlert>play");
    // Closing the level dialog must bring the player back to the alert, which is then closed by
    // its own button.
    session.tap("BeginLevelAlert>close");
    session.tap("NotEnoughSilverAlert>close");
    ASSERT_TRUE(becomesIdle());

    // The last level is unlocked and has a star, so there is no level left to send the player to.
    // Both variants must then drop the play button, and only the text depends on passAll.
    user().setUnlockLevel(kGameTotalLevelNum);
    user().getLevelData(kGameTotalLevelNum)->setLevelStars(1);
    for (const bool passAll : {true, false}) {
        make<NotEnoughSilverAlert>(passAll)->showInNode(home);
        session.wait(0.5);
        EXPECT_EQ(shows(replaceAll(uiText("NotEnoughSilverAlert-passall"), "\n", " ")), passAll);
        EXPECT_FALSE(shows("NotEnoughSilverAlert>play"));
        session.tap("NotEnoughSilverAlert>ok");
        session.waitForNo("NotEnoughSilverAlert");
    }
}

}  // namespace
}  // namespace game
