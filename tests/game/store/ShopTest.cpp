/*
 * Buys, watches and collects in the coin store, the lives shop and the piggy bank, and checks what
 * the player is paid and when the counters and menus are free again. Each test starts at home with
 * no coins and with purchases that the host confirms. Videos and orders are often reported by
 * posting their events directly, which lets a test choose the exact moment, or report the same one
 * twice. Payment, reward dialog and counters follow one another, so most checks depend on the
 * waits between them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PayData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/level/GameLayer.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPTransaction.h"
#include "game/platform/PlatformEvents.h"
#include "game/store/BuyCoinAlert.h"
#include "game/store/BuyLivesAlert.h"
#include "game/store/BuyResultAlert.h"
#include "game/store/PigAlert.h"
#include "game/store/ProductTableCell.h"
#include "tests/support/game/DrawnLevel.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/session/Savings.h"
#include "tools/gametool/session/Selector.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

using Video = host::Answers::Video;
using Purchase = host::Answers::Purchase;
using Rows = std::vector<std::string>;

class Shop : public ::testing::Test {
protected:
    void SetUp() override {
        session.start();
        // Spends the whole balance, so tests can compare with absolute amounts. The session must
        // have started, since the user comes from it.
        user().useCoin(user().getCoin());
        session.getAnswers().purchase = Purchase::Confirm;
        home = gametool::openHome(session);
    }

    // The wait lets the entrance end, so that the dialog takes taps when the caller gets it.
    template <class Dialog, class... Arguments>
    Dialog* open(Arguments... arguments) {
        auto* dialog = make<Dialog>(arguments...);
        dialog->showInNode(home);
        session.wait(1.5);
        return dialog;
    }
    BuyCoinAlert* openStore() { return open<BuyCoinAlert>(TAPayScene::HomeCoins); }
    // The cast to a reference throws if the node found is of another type, which fails the test at
    // once.
    VLTableLayer& list() { return dynamic_cast<VLTableLayer&>(*session.waitFor("VLTableLayer")); }

    // Posts the event itself, so it works whether or not a video was started.
    static void completeVideo() { VLEventCenter::sharedInstance()->postEvent(kAdVideoCallbackEventCompleted); }
    // Two presses of the back key, a second apart, take the player through the bonus layer.
    void collectPig() {
        session.waitFor("PigBonusLayer");
        for (int taps = 0; taps < 2; ++taps) {
            session.wait(1);
            session.pressBack();
        }
    }

    static UserData& user() { return *DataManager::currentUser(); }
    bool shows(const std::string& selector) { return session.find(selector) != nullptr; }

    gametool::Session session;
    BuildMainLayer* home = nullptr;
};

TEST_F(Shop, RowsFollowThePlayerAndTheVideo) {
    // Builds a new store for each call because the rows are read from a fresh dialog, which is not
    // even shown.
    const auto rows = [] { return make<BuyCoinAlert>(TAPayScene::HomeCoins)->getRowIds(); };
    gametool::fillPiggyBank(2999);
    EXPECT_EQ(rows(), (Rows{"front", "video", "pack200", "pack201", "coin100", "coin101", "more"}));

    // Three changes show at once: the full bank adds the pig row, the earlier payment moves the
    // offers from 200 and 100 to 204 and 104, and without a video its row drops from second place
    // to just before the last.
    gametool::fillPiggyBank(3000);
    user().getPayData()->setNewMaxPaid(1000);
    session.getAnswers().video = Video::Unavailable;
    EXPECT_EQ(rows(), (Rows{"front", "pig", "pack204", "pack205", "coin104", "coin105", "video", "more"}));
}

TEST_F(Shop, ReusedCoinRowShowsAndSellsItsNewProduct) {
    openStore();
    auto* row = make<ProductTableCell>(BuyCoinAlert::getCellProduct("coin100"), "coin");
    IAPProduct* dearest = BuyCoinAlert::getCellProduct("coin105");
    IAPProduct* sold = nullptr;
    row->buyCallback = [&sold](IAPProduct* product) { sold = product; };
    row->reload(dearest);

    // Exactly one match: the new amount is shown, and once only.
    EXPECT_EQ(gametool::select(row, "125 000").size(), 1u);
    EXPECT_EQ(gametool::select(row, dearest->getPrice()).size(), 1u);
    row->getMenu()->getChildByName<MenuItem>("buy")->activate();
    EXPECT_EQ(sold, dearest);
}

TEST_F(Shop, VideoRowTellsItsOwnerWhenItIsReadyWhenAVideoEndsAndWhatItPaid) {
    openStore();
    // A video row has no product. It hangs on home instead of in the store's table, so its
    // callbacks are the test's own.
    auto* row = home->addChild(make<ProductTableCell>(nullptr, "video"));
    int ready = 0, completed = 0;
    std::vector<std::pair<int, ProductTableCell*>> paid;
    row->watchReadyCallback = [&ready] { ++ready; };
    row->videoCompletedCallback = [&completed] { ++completed; };
    row->videoRewardCallback = [&paid](int coins, ProductTableCell* from) { paid.emplace_back(coins, from); };
    row->checkCanWatchVideo();
    EXPECT_EQ(ready, 1);

    // The second event arrives before any time has passed and must not count.
    completeVideo();
    completeVideo();
    EXPECT_EQ(completed, 1);
    // The end of the video is reported at once, the coins only a moment later, together with the
    // row they come from.
    EXPECT_TRUE(paid.empty());
    session.wait(0.5);
    EXPECT_EQ(paid, (std::vector<std::pair<int, ProductTableCell*>>{{kRewardCountForVideoCoins, row}}));
    EXPECT_EQ(ready, 1) << "a row that cools down offers nothing";
}

TEST_F(Shop, VideoPaysOnceThoughItsRowHasScrolledAway) {
    BuyCoinAlert* store = openStore();
    // Position 0 is the end of the list, where the toggle is. Unfolding adds enough rows for the
    // video row to leave the table when the list returns there, which the assertion confirms.
    list().scorollToPosY(0);
    session.tap("more>toggle");
    // The host gives no answer, so the video ends only when the test says so.
    session.getAnswers().video = Video::Silent;
    session.tap("video>watch");
    list().scorollToPosY(0);
    ASSERT_FALSE(shows("video"));

    completeVideo();
    completeVideo();
    session.waitFor("VideoRewardAlert");
    session.wait(1);
    // The balance began at 0, so a second payment would show here as twice the amount.
    EXPECT_EQ(user().getCoin(), kRewardCountForVideoCoins);

    session.pressBack();
    session.wait(1);
    EXPECT_FALSE(shows("VideoRewardAlert"));
    ASSERT_TRUE(shows("BuyCoinAlert"));
    EXPECT_TRUE(store->getAlertMenu()->isEnabled());
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST_F(Shop, VideoRowPaysOnceAndLeavesTheNextVideoToItsRewardDialog) {
    BuyCoinAlert* store = openStore();
    session.getAnswers().video = Video::Silent;
    session.tap("video>watch");
    completeVideo();
    completeVideo();
    // The store's menu stays blocked from the end of the video until the reward dialog has gone.
    EXPECT_FALSE(store->getAlertMenu()->isEnabled());
    session.waitFor("VideoRewardAlert");
    EXPECT_EQ(user().getCoin(), kRewardCountForVideoCoins);
    // The dialog doubles the coins; the row does not pay again.
    completeVideo();
    session.wait(1);
    EXPECT_EQ(user().getCoin(), 2 * kRewardCountForVideoCoins);
    // The video that doubled the coins is not counted as one watched for coins.
    EXPECT_EQ(user().getTodayWatchVideoForCoinsTimesWithReset(), 1);

    session.pressBack();
    session.waitForNo("VideoRewardAlert");
    session.wait(1);
    EXPECT_TRUE(store->getAlertMenu()->isEnabled());
    EXPECT_TRUE(shows("video>cool-down"));
    // It hears again: a video that ends once it has cooled down is paid, wherever it was started.
    session.skipTime(kCoolTimeForVideoCoins);
    completeVideo();
    session.waitFor("VideoRewardAlert");
    // One payment and its doubling made two shares; this video adds the third.
    EXPECT_EQ(user().getCoin(), 3 * kRewardCountForVideoCoins);
}

TEST_F(Shop, VideoRowThatComesBackCountsOn) {
    // Starts the cool-down before the store opens, so its row begins by counting.
    user().recordWatchVideoForCoins();
    openStore();
    // Holds the row while it has no parent; otherwise removing it could destroy it.
    const RefPtr row(session.waitFor("video"));
    Node* container = row->getParent();
    row->removeFromParent();
    session.wait(1);
    container->addChild(row);
    EXPECT_TRUE(shows("video>cool-down"));
    EXPECT_FALSE(shows("video>watch"));

    session.skipTime(kCoolTimeForVideoCoins);
    session.wait(1.1);
    EXPECT_TRUE(shows("video>watch"));
}

TEST_F(Shop, OrderThatArrivesDuringTheEntranceIsShownAfterIt) {
    // Functions and not dialogs, so that each shop is built when its turn comes.
    const std::function<AlertBase*()> shops[] = {[] { return make<BuyCoinAlert>(TAPayScene::HomeCoins); },
                                                 [] { return make<BuyLivesAlert>(TAPayScene::HomeLives); },
                                                 [] { return make<PigAlert>(); }};
    for (const auto& makeShop : shops) {
        const RefPtr shop(makeShop());
        shop->showInNode(home);
        const RefPtr order(make<IAPTransaction>("order", IAPProductID::Coins1));
        // Posted before any time has passed since the shop was shown, so the entrance is still
        // running.
        VLEventCenter::sharedInstance()->postEvent(kIAPCallbackEventPurchaseCompleted, order.get());
        session.wait(0.2);
        // The order stays unhandled, and the counters unfrozen, until the shop can show the
        // result.
        EXPECT_FALSE(order->getHandled());
        EXPECT_FALSE(user().getIsShowTemp());

        // Not even the piggy bank takes coins for a bank.
        session.tap("BuyResultAlert>ok");
        EXPECT_TRUE(order->getHandled());
        // The next shop needs a home with nothing left to show.
        gametool::waitUntilHomeIsIdle(session);
        EXPECT_FALSE(user().getIsShowTemp());
    }
}

TEST_F(Shop, TheTipOfAnEmptyPiggyBankStandsForItsMessageUntilItHasFaded) {
    // One coin short of what opens the bank, so both buttons are grey.
    gametool::fillPiggyBank(kPigRewardStartNum - 1);
    open<PigAlert>();
    EXPECT_TRUE(shows("PigAlert>message"));
    session.tap("PigAlert>watch-grey");
    session.wait(1);
    session.tap("PigAlert>buy-grey");
    // The tip must still stand 2.3 seconds after the second tap and be gone at 2.3 + 0.4 = 2.7.
    session.wait(2.3);
    EXPECT_TRUE(shows("PigAlert>tip"));
    EXPECT_FALSE(shows("PigAlert>message"));
    session.wait(0.4);
    EXPECT_FALSE(shows("PigAlert>tip"));
    EXPECT_TRUE(shows("PigAlert>message"));
}

TEST_F(Shop, WhatFollowsThePiggyBankWaitsForTheNoticeOfTheNextOne) {
    gametool::fillPiggyBank(4000);
    int closings = 0;
    open<PigAlert>()->didDismissCallback = [&closings] { ++closings; };
    session.tap("PigAlert>buy");
    session.waitForNo("PigAlert");
    // The bank has been bought but its coins are not collected, so the counters hold at the old
    // balance of 0.
    EXPECT_TRUE(user().getIsShowTemp());
    EXPECT_EQ(user().getTempShowCoin(), 0);
    EXPECT_FALSE(home->isIdle());

    collectPig();
    session.waitFor("PigUnlockAlert");
    EXPECT_EQ(closings, 0);
    // The back presses in collectPig must not reach home, where they would ask the player to
    // leave.
    EXPECT_FALSE(shows("ExitAlert"));
    session.tap("PigUnlockAlert>ok");
    session.wait(1);
    // The callback waits for the notice too, and then runs once.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(user().getCoin(), 4000);
}

TEST_F(Shop, WinFillsThePiggyBankEnoughToOpenIt) {
    // One coin short, so the stars of a single win make the difference.
    gametool::fillPiggyBank(kPigRewardStartNum - 1);
    LevelCfg* level = drawLevel({.pages = {{.board = "RR_R_/_____/BB_B_/_____/_____"}},
                                 .guests = {{TargetCollectType::RedCandy, 3}},
                                 .id = gametool::kSettledLevel});
    const gametool::PlayResult result = gametool::playLevel(session, level);
    ASSERT_EQ(result.outcome, gametool::Outcome::Won);
    session.waitFor("WinAlert", 60);

    gametool::openHome(session);
    // Read after the win, so that coins the level itself paid are left out. The member home still
    // holds what SetUp stored, so the rest goes through the session.
    const int coins = user().getCoin();
    session.tap("pig");
    session.tap("PigAlert>buy");
    collectPig();
    session.tap("PigUnlockAlert>ok");
    // The bank pays its old content and a fixed amount for each star: with 3 stars, the start
    // number - 1 + 3 times the amount per star.
    EXPECT_EQ(user().getCoin() - coins, kPigRewardStartNum - 1 + result.stars * kPigCoinNumPerStar);
    EXPECT_EQ(user().getPigData()->getSavedCoins(), 0);
}

TEST_F(Shop, UnlimitedLivesEndWhileTheShopIsOpen) {
    user().rewardUnlimitedLivesTime(10);
    open<BuyLivesAlert>(TAPayScene::HomeLives);
    EXPECT_TRUE(shows("Unlimited lives for"));
    // With the 1.5 seconds spent in open this makes 11.5, past the 10 seconds granted.
    session.wait(10);
    EXPECT_FALSE(shows("Unlimited lives for"));
    EXPECT_TRUE(shows("Your lives are full!"));
}

TEST_F(Shop, HammerIsBoughtInALevelByWayOfTheStore) {
    PropData* hammers = user().getPropData(BoostID::Hammer);
    hammers->unlockWithoutAdd();
    // Adding the negative of the stock brings it to zero, so the booster button has to offer a
    // purchase.
    hammers->addNumber(-hammers->getNumber());
    GameLayer* level = gametool::startLevel(session, 7);

    session.tap("booster4");
    session.tap("BuyPropAlert>buy");
    // With no coins, buying the hammer leads to the store.
    session.tap("coin100>buy");
    session.waitFor("BuyResultAlert");
    // A single notice, although the store was reached from another dialog.
    EXPECT_EQ(level->getChildren<BuyResultAlert>().size(), 1u);
    EXPECT_EQ(IAPManager::sharedInstance()->getEventPay()->getPayScene(), TAPayScene::GameBooster);
    session.tap("BuyResultAlert>ok");
    // The same button again: now there are coins, so the hammer is sold and the dialog closes.
    session.tap("BuyPropAlert>buy");
    session.waitForNo("BuyPropAlert");

    // The pack put 1000 coins into an empty purse, and the hammer's price came out of it.
    EXPECT_EQ(user().getCoin(), 1000 - hammers->getPrice());
    // The stock was zero, so one purchase gives three hammers.
    EXPECT_EQ(dynamic_cast<VLLabelSpriteFrame&>(*session.waitFor("booster4>VLLabelSpriteFrame")).getString(), "3");
}

}  // namespace
}  // namespace game
