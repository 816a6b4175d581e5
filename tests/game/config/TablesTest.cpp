/*
 * Feeds small JSON records to the config tables for rewards, bonuses, offers, guides, stories,
 * rooms and map points. The records mix good entries with wrong types, unknown names and odd
 * numbers, so the tests show which entries are dropped and which are converted. Rooms are also
 * written back and compared with their source. The position tests at the end use the engine
 * fixture, because an item's place can depend on a node on the stage.
 */
#include "engine/core/Random.h"
#include "game/config/CareerCfg.h"
#include "game/config/DailyBonusCfg.h"
#include "game/config/GuideCfg.h"
#include "game/config/LevelPointCfg.h"
#include "game/config/PlayOnCfg.h"
#include "game/config/RoomCfg.h"
#include "game/config/RouletteBonusCfg.h"
#include "game/config/ScenarioCfg.h"
#include "tests/game/config/ConfigTest.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using Tables = ConfigTest;
using enum RewardType;

TEST_F(Tables, RewardsAreNamedAndDrawn) {
    EXPECT_EQ(RewardCfg::parseRewardType("BuildItem"), BuildItem);
    // Names must match exactly, including the capital letter.
    EXPECT_EQ(RewardCfg::parseRewardType("coins"), None);
    EXPECT_EQ(RewardCfg::getRewardInfo(Coins, 500), "金币x500");
    EXPECT_EQ(RewardCfg::getRewardInfo(UnlimitedLives, 59), "无限生命_59分钟");
    // Long times are shown in whole hours, so the 30 minutes left over from 90 are dropped.
    EXPECT_EQ(RewardCfg::getRewardInfo(UnlimitedBooster3, 90), "限时免费局外道具3_1小时");

    // The count of 3 is not taken over: a build item names one particular thing, so its count is
    // 1.
    const RewardCfg* item =
        RewardCfg::create(recordOf(R"({"Type": 16, "Count": 3, "RoomID": 2, "SlotID": 5, "ItemID": 7})"));
    EXPECT_EQ(
        std::tuple(item->getCount(), item->getBuildItemRoomID(), item->getBuildItemSlotID(), item->getBuildItemID()),
        std::tuple(1, 2, 5, 7));

    // A fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance from
    // run to run.
    rng::seed(1);
    std::map<RewardType, int> draws;
    for (int i = 0; i < 10000; ++i) ++draws[RewardCfg::randomBoosterType()];
    // Must come before the lookups below, since operator[] on a map adds missing keys and would
    // hide a booster that was never drawn.
    EXPECT_EQ(draws.size(), 5u);
    EXPECT_NEAR(draws[Booster4] + draws[Booster5], 2100, 150);
}

TEST_F(Tables, TheRouletteSpellsLivesItsOwnWay) {
    // The wheel knows "Lives" and not "Life", so slot 4 keeps no reward but still stays in the
    // table, with weight 0. Slot 9 is the big prize and is held apart from the others. Keys such
    // as "3x" must not be read as 3, or they would overwrite a real slot.
    const auto* wheel = RouletteBonusCfg::createWithCfg(recordOf(R"({"3": {"Coins": 100, "Lives": 1, "Weight": 20},
        "4": {"Life": 1, "RandomBooster": 1, "Booster_1": 0}, "5": 1, "9": {"UnlimitedLives": 60},
        "3x": {"Coins": 1, "Weight": 50}, "9x": {"Coins": 5}})"));
    EXPECT_EQ(wheel->getAllRouletteBonusRewards(),
              (std::map<int, RewardTable>{{3, {{Coins, 100}, {Life, 1}}}, {4, {}}}));
    EXPECT_EQ(std::pair(wheel->getRouletteBonusWeight(3), wheel->getRouletteBonusWeight(4)), std::pair(20, 0));
    EXPECT_EQ(wheel->getBigRouletteBonusReward(), (RewardTable{{UnlimitedLives, 60}}));
    EXPECT_FALSE(RouletteBonusCfg::createWithCfg(nullptr));
}

TEST_F(Tables, BonusesKeepKnownRewardsAboveZero) {
    // Text such as "50" counts as a number. A reward of zero and an unknown name are both left
    // out.
    const auto* ladder = DailyBonusCfg::createWithCfg(1, recordOf(R"({"3": {"Coins": "50", "Life": 0, "Cake": 10}})"));
    EXPECT_EQ(ladder->getDailyBonusReward(3), (RewardTable{{Coins, 50}}));
    EXPECT_TRUE(ladder->getDailyBonusReward(4).empty());

    // When two boxes share a day, the first one stays.
    const auto* boxes = MonthlyBonusCfg::createWithCfg(
        VLJson::parseJson(R"([{"Day": 7, "Coins": 500}, {"Day": 7, "Life": 1}])")->arrayValue());
    EXPECT_EQ(boxes->getMonthlyBonusReward(7), (RewardTable{{Coins, 500}}));
}

TEST_F(Tables, PlayOnOffersPassOverWhatIsMalformed) {
    // The leading 4 is no offer and takes up no index, so the dictionary is offer 0. Its cost "
    // 900c" reads as 900. Rewards have to be text holding a number, which rules out the bare 1
    // under "3" and the word under "4".
    const auto* playOn = PlayOnCfg::createWithCfg(
        recordOf(R"({"Coin": [4, {"cost": " 900c", "1": "5", "2": "1", "3": 1, "4": "many", "x": "2"}]})"));
    EXPECT_EQ(std::pair(playOn->getCostCoin(0), playOn->getAddMoves(0)), std::pair(900, 5));
    EXPECT_EQ(playOn->getCoinRewards(0), (PlayOnRewards{{PlayOnItemType::Moves, 5}, {PlayOnItemType::RowStripes, 1}}));
    // Indexes past either end cost nothing instead of failing.
    EXPECT_EQ(playOn->getCostCoin(1) + playOn->getCostCoin(-1), 0);
    EXPECT_TRUE(playOn->getVideoRewards(0).empty());
}

TEST_F(Tables, GuidesKeepTheirOrderAndStoriesTheirLastStepOfAnID) {
    // Fractions are cut towards zero, so "2.9,4.2" is cell (2, 4) and -0.5 becomes 0. NaN also
    // becomes 0, and a number too large for an int stops at INT_MAX. Light positions count only
    // inside a nested list, so the bare "4,3" is ignored.
    const GuideCfg guide(recordOf(R"({"ID": 5, "Avoid": ["2.9,4.2", 3, "-0.5,1", "nan,1e30"], "Steps": [
        {"t": 1, "lps": [["3,4", "3,5"], "4,3", ["6,1"]], "sc": ["3,4", "3,5"], "lr": ["1"]}, 7, {"bid": 4, "tk": "Key"}]})"));
    EXPECT_EQ(cellsOf(guide.getAvoidBoostPos()), (Cells{{2, 4}, {0, 1}, {0, INT_MAX}}));
    ASSERT_EQ(guide.getAllSteps().size(), 2u);
    const GuideStepCfg* swap = guide.getAllSteps()[0];
    EXPECT_TRUE(swap->isLightPos(3, 5) && swap->isLightPos(6, 1) && !swap->isLightPos(4, 3));
    EXPECT_EQ(cellsOf(swap->getSwapCandyPos()), (Cells{{3, 4}, {3, 5}}));
    EXPECT_EQ(swap->getAllLightRoles(), std::vector{1});
    EXPECT_EQ(guide.getAllSteps()[1]->getGuideBoostID(), BoostID::Hammer);

    // The later step replaces the earlier one as a whole and is not merged with it: rr 4 is gone
    // and the right role reads 0.
    const ScenarioCfg story(recordOf(R"({"Steps": [{"ID": 3, "tk": "First", "rr": 4}, {"ID": 3, "tk": "Last"}]})"));
    const ScenarioStepCfg* step = story.getAllSteps().at(3);
    EXPECT_EQ(std::tuple(step->getTextKey(), step->getRightRole(), step->getLeftRoleIndex()), std::tuple("Last", 0, 0));
}

TEST_F(Tables, ARoomWritesBackUnchanged) {
    // Item 9 lacks keys that item 5 has, such as costCoin and shadows. The writer must leave them
    // out there and keep them here.
    VLDictionary* record = recordOf(R"({"bid": 1, "sid": 4, "bonus": {"2": {"9": 100}, "10": {"1": 1, "8": 30}},
        "defaultItems": {"9": {"ID": 9, "pos": "1.00,2.50", "single": true, "zorder": -1, "get": 0, "pack": 0}},
        "slots": {"2": {"ID": 2, "type": 3, "silver": 40, "name": "Sofa", "pos": "10.00,20.00", "finishParticle": false,
            "finishFall": false, "preSlotID": 1, "sid": 6, "scrBot": true,
            "default": {"ID": 1, "pos": "0.00,0.00", "single": false, "zorder": 0, "get": 0, "pack": 0},
            "items": {"5": {"ID": 5, "pos": "3.00,4.00", "single": false, "zorder": 7, "get": 1, "pack": 2,
                "ignoreTransparent": false, "scrBot": true, "touchEnabled": false, "costCoin": 90, "shadows": {
                    "6": {"ID": 6, "pos": "0.00,0.00", "single": false, "zorder": 0, "get": 0, "pack": 0}}}}}}})");
    const RoomCfg room(3, record);
    EXPECT_EQ(jsonOf(room.getCfgDic()), jsonOf(record));
    // Reward keys are ordered as numbers; as text, "10" would come before "2".
    EXPECT_EQ(room.getAllRewards().begin()->first, 2);
    EXPECT_EQ(BuildingCfg(recordOf(R"({"rooms": [3, "7", 4]})")).getAllRooms(), (std::vector{3, 4}));
}

using Positions = EngineTest;

TEST_F(Positions, AnItemCanHangFromTheBottomOfTheScreen) {
    Node* room = stage(make<Node>());
    room->setPosition({30, 200});
    // Record positions are 3.375 times larger than stage units, so 810,1080 lands on 240,320.
    const BuildItemCfg standing(recordOf(R"({"pos": "810,1080"})"));
    const BuildItemCfg hanging(recordOf(R"({"pos": "810,1080", "scrBot": true})"));
    EXPECT_TRUE(isNear(standing.getItemPos(room), {240, 320}));
    EXPECT_TRUE(isNear(hanging.getItemPos(nullptr), {240, 320}));
    // With scrBot the room's height is taken off again, 320 - 200 = 120, which keeps the item in
    // place on the screen. The room's x of 30 plays no part.
    EXPECT_TRUE(isNear(hanging.getItemPos(room), {240, 120}));
}

TEST_F(Positions, MapPagesAreStackedUpward) {
    const LevelPointCfg point(recordOf(R"({"1620x3506": {"x": 810, "y": 1200, "page": 3}})"));
    // Page 3 has two pages below it, each 2048 high in record units: 1200 + 2 * 2048 = 5296, then
    // scaled down.
    EXPECT_TRUE(isNear(point.getPosition(), {240, 5296 / 3.375f}));
}

}  // namespace
}  // namespace game
