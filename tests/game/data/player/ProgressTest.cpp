/*
 * Follows the player's progress outside the levels: furnishing rooms, and earning or spending
 * coins. The first group drives the career data through its slots, bonuses and rooms, with
 * restarts in between to show what is kept. The second checks the piggy bank, the store's choice
 * of packs, the parsing of reward lists and the levels at which guides appear.
 */
#include "game/data/player/CareerData.h"
#include "game/data/player/PayData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/Reward.h"
#include "tests/support/game/PlayerTest.h"

namespace game {

namespace {

class Home : public PlayerTest {
protected:
    static CareerData& career() { return *user().getCareerData(); }
    // Looks the room up on every call, so that after a restart the tests work on the newly loaded
    // data and not on an old reference.
    static RoomData& room(int id = 1) { return *career().getBuilding(1)->getRoom(id); }

    static void furnish(int slotID, int roomID = 1) {
        // Slots appear only when nextSlot() opens them, so it has to run first; at() throws for a
        // slot that is still closed. Setting the bought flag costs no coins.
        room(roomID).nextSlot();
        BuildSlotData& slot = *room(roomID).getAllSlots().at(slotID);
        slot.setBuyed(true);
        slot.chooseItem(1);
    }

    static std::vector<int> openedSlots() {
        room().nextSlot();
        std::vector<int> ids;
        for (const auto& [id, slot] : room().getAllSlots()) ids.push_back(id);
        return ids;
    }
};

TEST_F(Home, ASlotOpensOnceItsPrerequisiteIsBoughtAndFurnished) {
    EXPECT_EQ(openedSlots(), (std::vector{1, 3}));
    BuildSlotData& first = *room().getAllSlots().at(1);
    EXPECT_EQ(career().getBuilding(1)->getMaxCanBuyRoom(), 1);
    first.setBuyed(true);
    // Bought alone is not enough: slot 2 stays closed until an item has been chosen for slot 1.
    EXPECT_EQ(openedSlots(), (std::vector{1, 3}));
    EXPECT_FALSE(room().hasSlotCanBuy()) << "the other slot costs more than the player has";

    EXPECT_EQ(first.getCurrentItemGetType(2), BuildItemGetType::Purchase);
    first.chooseItem(2);
    // Choosing an item makes it free from then on.
    EXPECT_EQ(first.getCurrentItemGetType(2), BuildItemGetType::Free);
    EXPECT_EQ(openedSlots(), (std::vector{1, 2, 3}));
    EXPECT_TRUE(career().hasSlotCanBuy(2));
    EXPECT_FALSE(career().hasSlotCanBuy(1));
}

TEST_F(Home, ARoomBonusIsEarnedByFurnishingAndPaidOnce) {
    furnish(1);
    // The first bonus needs slots 1 and 3, so one of them is not enough.
    EXPECT_FALSE(room().currentBonusSlotCanClaim());
    furnish(3);
    ASSERT_TRUE(room().currentBonusSlotCanClaim());
    room().claimCurrentBonus();
    // Nothing is saved by hand before this, so the claim must have been stored by the time the
    // game starts again. Otherwise the bonus could be claimed twice.
    restart();
    EXPECT_EQ(user().getCoin(), 70);
    EXPECT_FALSE(room().currentBonusSlotCanClaim());
    EXPECT_EQ(room().getCurrentBonusSlot(), 4);
}

TEST_F(Home, TheNextRoomOpensAtStartUpWhenAllAreFinished) {
    // Each round furnishes the newest room and restarts, which lets one more open. There are seven
    // rooms, so the last round finds no eighth.
    for (int expected : {1, 2, 3, 4, 5, 6, 7, 7}) {
        career().checkNextRoom();
        // The second call must not open another room, since the new one is still unfurnished.
        career().checkNextRoom();
        ASSERT_EQ(std::ssize(career().getBuilding(1)->getAllRooms()), expected);
        // Slots go in rising order because slot 2 opens only after slot 1 is furnished.
        for (int slot = 1; slot <= 4; ++slot) furnish(slot, expected);
        user().saveRoom(expected);
        DataManager::saveUserData();
        restart();
    }
    EXPECT_EQ(career().getShowRoomReddot(), 7);
}

using Economy = PlayerTest;

TEST_F(Economy, ThePiggyBankGrowsWithEachPurchaseUpToALimit) {
    PigData& bank = *user().getPigData();
    // Below 3000 the video pays nothing and the savings stay as they are.
    bank.addSavedCoins(2999);
    bank.claimVideoCoins();
    EXPECT_EQ(user().getCoin(), 0);
    // The two wins add 600 coins, for a total of 3599. The video then pays 100, which leaves 3499.
    bank.addSavedCoins(PigData::getAddCoin(1, 3, LevelDifficulty::Hell) +
                       PigData::getAddCoin(3, 2, LevelDifficulty::Hard));
    bank.claimVideoCoins();
    EXPECT_EQ(user().getCoin(), 100);
    EXPECT_EQ(bank.getSavedCoins(), 3499);

    // The limit grows by 500 with each purchase: 5000 + 2 * 500 = 6000 and 5000 + 14 * 500 =
    // 12000, where it stops.
    const std::map<int, std::pair<int, int>> expected{
        {0, {5000, 40}}, {2, {6000, 50}}, {14, {12000, 75}}, {20, {12000, 75}}};
    for (int bought = 0; bought <= 20; ++bought) {
        // Far more than fits, so that the savings read below are the limit itself.
        bank.addSavedCoins(99999);
        if (expected.contains(bought)) {
            EXPECT_EQ(std::pair(bank.getSavedCoins(), bank.getCurrentSaleOffCount()), expected.at(bought));
        }
        bank.claimSavedCoins();
    }
}

TEST_F(Economy, TheStoreFeaturesThePacksJustAboveWhatWasPaid) {
    using enum IAPProductID;
    // What was paid rises from row to row, since the same player goes through them all. At the top
    // there is no higher pack left, so the last two rows share the last pair.
    const std::pair<float, std::vector<IAPProductID>> cases[] = {{0, {Pack1, Pack2}},
                                                                 {2.99f, {Pack2, Pack3}},
                                                                 {9.99f, {Pack4, Pack5}},
                                                                 {49.99f, {Pack5, Pack6}},
                                                                 {99.99f, {Pack5, Pack6}}};
    for (const auto& [paid, packs] : cases) {
        user().getPayData()->setNewMaxPaid(paid);
        EXPECT_EQ(user().getPayData()->getStorePackFeatured(), packs) << paid;
    }
    EXPECT_EQ(user().getPayData()->getStoreCoinFeatured(), (std::vector{Coins5, Coins6}));
}

TEST_F(Economy, ARewardListSkipsWhatIsMalformed) {
    std::vector<std::string> labels;
    // Dropped are the empty entry, the count of 0, the one without a separator and those lacking a
    // type or a count. The 90 minutes of type 8 are shown as one whole hour.
    for (const Reward* reward : Reward::parseRewards("9_100;;7_0;13;_4;5_;8_90;10_30")) {
        labels.push_back(Reward::getRewardInfo(reward->getType(), reward->getCount()));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"金币x100", "无限生命x1小时", "限时免费局外道具1x30分钟"}));
}

TEST_F(Economy, HammersAreIntroducedAtTheirUnlockLevels) {
    // Levels 7 and 18 give 0 although their neighbours in the list have a guide, so a guide
    // belongs to an exact level and not to a range.
    for (const auto& [level, guide] : {std::pair{5, 5}, {6, 38}, {7, 0}, {12, 7}, {18, 0}, {24, 12}, {1501, 52}}) {
        EXPECT_EQ(static_cast<int>(user().shouldGuideLevel(level)), guide) << level;
    }
}

}  // namespace

}  // namespace game
