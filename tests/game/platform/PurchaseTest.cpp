/*
 * Follows a purchase from the host's call to the goods in the player's hands. Host calls only post
 * their work, and nothing is granted until the posted tasks run on the main thread. The order's
 * identifier decides whether goods were already given, so the tests deliver the same order again
 * after a restart, with failing file steps in between, and check that the coins were added exactly
 * once. What the game asks of the host is read back from the recorded calls.
 */
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/platform/HostCalls.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPTransaction.h"
#include "tests/support/game/PlayerTest.h"
#include "vantrel2d/service/VLEventCenter.h"

namespace game {

namespace {

class Purchase : public PlayerTest {
protected:
    static IAPManager& store() { return *IAPManager::sharedInstance(); }

    // Runs the posted tasks at once, so the goods are granted, or refused, by the time it returns.
    static void deliver(std::vector<std::string> products, const std::string& order, int quantity = 1) {
        hostcalls::purchaseCompletedMutiProducts(std::move(products), order, quantity, true);
        runPostedTasks();
    }

    // Lists the transactions that the user data holds as successful, in their order there.
    static std::vector<std::string> announced() {
        std::vector<std::string> ids;
        for (const IAPTransaction* transaction : user().getSuccessIAPTransactions()) {
            ids.push_back(transaction->getTransactionID());
        }
        return ids;
    }
};

TEST_F(Purchase, FromAnotherThreadIsGrantedOnTheMainOneAndOnlyOnceAcrossAKill) {
    user();
    // The thread has finished by the time the coins are checked, so a balance of 0 means that the
    // grant waits for the main thread's tasks and not for the other thread.
    std::thread([] { hostcalls::purchaseCompletedQuantity("pack2", "order", 3, false); }).join();
    EXPECT_EQ(user().getCoin(), 0);
    runPostedTasks();
    EXPECT_EQ(announced(), std::vector<std::string>{"order"});

    restart();
    // The same order again adds nothing: 1500 coins are three packs of 500, as granted before the
    // restart.
    deliver({"pack2"}, "order", 3);
    EXPECT_TRUE(announced().empty());
    EXPECT_EQ(user().getCoin(), 1500);
    EXPECT_EQ(user().getLives(), 11);
    EXPECT_EQ(user().getPropData(BoostID::Hammer)->getNumber(), 9);
    EXPECT_TRUE(appInfo().isAdRemoved());
}

TEST_F(Purchase, WhoseGoodsCouldNotBeSavedCanBeDeliveredAgainAfterAKill) {
    // Only files with "userdata" in their path fail, so the app file can still be saved. It must
    // not remember the order as granted while the coins are missing from the user file, or the
    // second delivery would be refused.
    files::setFailureHook([](auto, const std::string& path) { return path.find("userdata") != std::string::npos; });
    deliver({"coins"}, "order");
    DataManager::saveDataManager();
    DataManager::saveAppData();
    restart();
    deliver({"coins"}, "order");
    EXPECT_EQ(user().getCoin(), 1000);
}

TEST_F(Purchase, KilledAtAnyStepOfItsSavingIsGrantedExactlyOnce) {
    // Each pass lets one more file step succeed, and steps counts those attempted. With
    // stepsBeforeKill at 2, steps 0 and 1 work and all from the third on fail. A pass with a
    // failure has counted more steps than it allowed, so the loop goes on until one pass meets no
    // failure at all.
    for (int stepsBeforeKill = 0, steps = 1; stepsBeforeKill <= steps; ++stepsBeforeKill) {
        SCOPED_TRACE(stepsBeforeKill);
        reinstall();
        // Saves once before counting starts, so that the steps counted belong to the delivery and
        // not to the first save.
        DataManager::sharedInstance()->save();
        steps = 0;
        files::setFailureHook([&](auto, const std::string&) { return steps++ >= stepsBeforeKill; });
        deliver({"coins", "pack2"}, "order");

        restart();
        deliver({"coins", "pack2"}, "order");
        // 1000 coins from the one product and 500 from the pack: less means lost goods, more means
        // goods given twice.
        EXPECT_EQ(user().getCoin(), 1500);
        EXPECT_TRUE(appInfo().isAdRemoved());

        // Once the app file has the order, the user file lets go of it.
        DataManager::saveDataManager();
        DataManager::saveUserData();
        EXPECT_EQ(readSave("userdata.bin").find("\"order\""), std::string::npos);
        restart();
        // The user file no longer names the order, so after the restart this knowledge can only
        // come from the app file.
        EXPECT_TRUE(DataManager::sharedAppPurchase()->isAlreadyRewarded("order"));
    }
}

TEST_F(Purchase, OfAnUnknownProductIsNeitherRecordedNorCalledASuccess) {
    deliver({"unheard-of"}, "order");
    EXPECT_TRUE(DataManager::sharedAppPurchase()->isEmpty());
    EXPECT_FALSE(appInfo().isAdRemoved());
    EXPECT_TRUE(host.callsOf("staticShowAlertPurchaseSuccess").empty());
    // So the order is still granted once the store delivers it as something the game sells.
    deliver({"coins"}, "order");
    EXPECT_EQ(user().getCoin(), 1000);
}

TEST_F(Purchase, OfSeveralProductsGrantsTheKnownOnesOnce) {
    // The suffix is the product's position in the delivery, counted from 0. The unknown product
    // takes 0, which leaves X-1 and X-2, and the second delivery arrives at the same identifiers
    // and grants nothing.
    for (int delivery = 0; delivery < 2; ++delivery) deliver({"unheard-of", "coins", "lives"}, "X");
    EXPECT_EQ(announced(), (std::vector<std::string>{"X-1", "X-2"}));
    EXPECT_EQ(user().getCoin(), 1000);
    EXPECT_EQ(user().getLifeEndUnlimitedTime(), clocks::wall() + 7200);
    EXPECT_EQ(host.callsOf("staticShowAlertPurchaseSuccess").size(), 1u);
}

TEST_F(Purchase, IsReportedWithWhereItBeganAndItsQuantityCountedOnce) {
    user().addCoin(40);
    IAPProduct* pack = store().getProduct(IAPProductID::Pack2);
    auto* payment = make<TAEventPay>(pack, TAPayScene::PlayOn);
    payment->setLevel(TALevelType::Normal, 33);
    store().purchaseProduct(pack, payment);
    EXPECT_EQ(host.callsOf("staticPurchaseProduct"), (std::vector<Arguments>{{std::string("pack2"), true}}));
    deliver({"pack2"}, "first", 2);

    // The pig pays out what it has saved: the 1200 coins move to the product and the savings drop
    // to 0.
    user().getPigData()->addSavedCoins(1200);
    deliver({"pig"}, "second");
    EXPECT_EQ(store().getProduct(IAPProductID::Pig)->getAddedPigCoin(), 1200);
    EXPECT_EQ(user().getPigData()->getSavedCoins(), 0);
    // Two packs cost 9.98 and bring 1000 coins on top of the 40 the player had; level 33 comes
    // from the payment made at the start. The pig was delivered without such a payment, so its
    // level is 0, and its balance before is 1040.
    EXPECT_EQ(host.callsOf("pay"), (std::vector<Arguments>{{201, true, 9.98f, 1, 1, 33, 6, 40, 1000},
                                                           {400, false, 2.99f, 1, 0, 0, 0, 1040, 1200}}));
    EXPECT_EQ(host.callsOf("coinsChanged"), (std::vector<Arguments>{{false, 0, 10, 1000}, {false, 0, 10, 1200}}));
}

TEST_F(Purchase, FailureIsAnnouncedOnlyWhenThePlayerCancelled) {
    std::vector<IAPProduct*> failed;
    VLEventCenter::sharedInstance()->addListener(kIAPCallbackEventPurchaseFailed, &user(), [&](VLEvent* event) {
        failed.push_back(event->getUserData<IAPProduct>());
    });
    // Only the failure with code 1 reaches the listener; the one with code 4 is dropped.
    hostcalls::purchaseFailed("pig", 4);
    hostcalls::purchaseFailed("coins", 1);
    runPostedTasks();
    EXPECT_EQ(failed, std::vector{store().getProduct(IAPProductID::Coins1)});
}

TEST_F(Purchase, PricesComeFromTheStoreWithoutZeroCents) {
    store().updateAllPrices();
    // The first request is still waiting for its answer, so the second call must not send another.
    store().updateAllPrices();
    EXPECT_EQ(host.callsOf("staticUpdateAllPrices").size(), 1u);
    EXPECT_TRUE(host.callsOf("staticInit").empty()) << "billing starts only when asked to";

    // There are six identifiers but only five prices, so pack4 keeps its own price, and the price
    // for "gone" belongs to nothing on sale. Zero cents go only from the end of a text: "2,00"
    // becomes "2", while "1.00 US$" stays.
    hostcalls::updateAllPricesSuccess({"coins", "pack1", "pack2", "pack3", "gone", "pack4"},
                                      {"US$1.00", "2,00", "1.00 US$", "", "5"});
    runPostedTasks();
    EXPECT_TRUE(store().isPricesUpdated());
    const std::pair<std::string, std::string> shown[] = {
        {"coins", "US$1"}, {"pack1", "2"}, {"pack2", "1.00 US$"}, {"pack3", "$ 9.99"}, {"pack4", "$ 19.99"}};
    for (const auto& [identifier, price] : shown) EXPECT_EQ(store().getProduct(identifier)->getPrice(), price);
    EXPECT_FALSE(hostcalls::isConsumableProduct("lives"));
    EXPECT_TRUE(hostcalls::isConsumableProduct("gone"));

    setBridge(nullptr);
    store().updateAllPrices();
    EXPECT_FALSE(store().isUpdatingPrices()) << "a request that cannot be made has failed";
}

}  // namespace

}  // namespace game
