#include "engine/io/Files.h"
#include "game/config/DataConfig.h"
#include "game/config/TargetCfg.h"
#include "game/data/level/TargetData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "tests/support/game/RunTest.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace game {

namespace {

using Goods = TargetCollectType;

class LevelRun : public RunTest {
protected:
    LevelRun() { level.pages = {drawn("RGB")}; }

    RoleData& guest(int position) const { return *run->getAllRoles().at(position); }
    void serve(int position) {
        TargetItemData* target = guest(position).getTargetItem();
        target->setCurrentCollectedNum(target->getTargetCollectNum());
    }

    void startLeaving(const std::string& board, ConditionType condition, int number = 0) {
        level.pages = {drawn(board)};
        level.pages[0].windowCols = 3;
        level.pages[0].checkpoints = {{{0, 0}, condition, number}};
        start(level);
    }

    /// Writes the level into its package and starts the game anew, so that it is read as a player's would be.
    void install() {
        const std::string path = assets.path() + "Config/Levels/LevelPack" +
                                 std::to_string((level.id - 1) / kGameLevelNumPerBinFile + 1) + ".bin";
        const std::string package = "{\"" + std::to_string(level.id) + "\": " + gametool::levelJson(level) + "}";
        ASSERT_TRUE(files::createFolders(files::folderOf(path)));
        ASSERT_TRUE(VLKeyedArchiver::archiveStringToFile(package, path, kGameEncryptKey));
        run = nullptr;
        restart();
    }

    void win(int score, bool unlimited = false) {
        run = make<GameData>(user().getLevelData(level.id));
        run->setScore(score);
        run->setSilver(600);
        run->setIsUnlimitedLife(unlimited);
        run->levelWin();
    }

    LevelDrawing level;
};

TEST_F(LevelRun, APackedLevelOfSeveralPagesNumbersItsCheckpointsThroughout) {
    level.id = 60;
    level.moves = 17;
    level.pages = {drawn(R"(???/???/???/???/???)"), drawn(R"(????/????/????)"), drawn(R"(???/???/???/???)")};
    level.pages[0].checkpoints = {{{0, 0}}, {{1, 0}}, {{3, 0}}};
    level.pages[2].checkpoints = {{{0, 0}}, {{1, 0}}};
    for (PageDrawing& each : level.pages) each.windowRows = 3;
    install();
    run = make<GameData>(user().getLevelData(60));

    EXPECT_EQ(run->getMoves(), 17);
    std::vector<std::array<int, 4>> windows;
    for (const auto& [number, each] : run->getAllGamePages()) {
        for (int index = each->getStartCheckpointIndex(); index <= each->getEndCheckpointIndex(); ++index) {
            each->setToCheckpoint(index);
            const TilesLayerData* floor = each->getTilesLayerData();
            windows.push_back(
                {number, each->getCurCheckpointData()->getIndex(), floor->getCurStartRow(), floor->getCurEndRow()});
        }
    }
    EXPECT_EQ(windows, (std::vector<std::array<int, 4>>{
                           {1, 0, 0, 3}, {1, 1, 1, 4}, {1, 2, 3, 5}, {2, 3, 0, 3}, {3, 4, 0, 3}, {3, 5, 1, 4}}));
}

TEST_F(LevelRun, PagesThatLeadInACircleAreNumberedOnce) {
    level.pages = {drawn("RGB"), drawn("RGB")};
    LevelCfg* cfg = drawLevel(level);
    cfg->getGamePageCfg(2)->setNextPage(1);
    run = make<GameData>(make<LevelData>(cfg));
    EXPECT_NE(run->getGamePageData(1)->getCheckpointData(0), nullptr);
    EXPECT_NE(run->getGamePageData(2)->getCheckpointData(1), nullptr);
}

TEST_F(LevelRun, GuestsFillTheStageUpToTheFirstWhoWaits) {
    level.guests = {{Goods::RedCandy, 2}, {Goods::Nut, 3}, {Goods::RedCandy, 4}, {Goods::Jelly, 1}};
    start(level);
    EXPECT_EQ(run->getCurrentRoleDatas().size(), 2u);
    EXPECT_EQ(run->getCurrentTargetItem(Goods::Jelly), nullptr);

    guest(0).collect(at(0, 0));
    guest(0).collect(at(0, 1));
    serve(1);
    EXPECT_EQ(run->getCurrentTargetItem(Goods::RedCandy)->getLeftNum(), 1);
    EXPECT_EQ(run->getCurrentTargetItem(Goods::Nut), nullptr);
    EXPECT_EQ(run->getAllUnfinishedTargetItemMap(), (std::map<Goods, int>{{Goods::Jelly, 1}, {Goods::RedCandy, 5}}));

    level.guests[1].fromCheckpoint = 1;
    start(level);
    EXPECT_EQ(run->getCurrentRoleDatas().size(), 1u);
}

TEST_F(LevelRun, TargetsRefuseHeldPiecesAndMayWaitForAnEmptyWindow) {
    level.guests = {{Goods::Jelly, 1}, {Goods::Jelly, 1}};
    level.guests[1].finish = TargetFinishType::NoneLeft;
    startLeaving("l1e1101 w1e1101 r r", ConditionType::None);
    for (const int position : {0, 1}) {
        guest(position).collect(at(0, 0));
        guest(position).collect(at(0, 1));
        EXPECT_FALSE(guest(position).isFinished(run));
        guest(position).collect(at(0, 2));
    }
    EXPECT_TRUE(guest(0).isFinished(run));
    EXPECT_FALSE(run->allRolesFinished());

    for (int col = 0; col < 3; ++col) candies()->removeElementData(0, col);
    EXPECT_TRUE(run->allRolesFinished());
}

TEST_F(LevelRun, ASetOfTargetsKnowsWhenOnlyWoolIsLeft) {
    start(level);
    auto* record = make<VLDictionary>();
    for (const Goods goods : {Goods::Wool, Goods::RedCandy}) {
        TargetItemCfg item;
        item.setCollectType(goods);
        record->setObjectForKey(item.createCfgDic(), std::to_string(static_cast<int>(goods)));
    }
    TargetData targets(make<TargetCfg>(record));
    EXPECT_FALSE(targets.onlyWoolLefted(run));
    EXPECT_FALSE(targets.canCollect(at(0, 1)));
    targets.collect(at(0, 0));
    EXPECT_TRUE(targets.onlyWoolLefted(run));
    EXPECT_FALSE(targets.isFinished(run));
}

TEST_F(LevelRun, AGuestsLeavingMovesTheBoardOnOnceAllBeforeAreServed) {
    level.guests = {{Goods::RedCandy}, {Goods::Nut}};
    startLeaving("RGB", ConditionType::GuestLeft, 1);
    serve(1);
    guest(1).setJustLeave(true);
    EXPECT_FALSE(run->isTimeToGoToNext(nullptr));
    serve(0);
    EXPECT_TRUE(run->isTimeToGoToNext(nullptr));
    EXPECT_FALSE(run->isTimeToGoToNext(nullptr));
}

TEST_F(LevelRun, LeaveConditionsTakeTheCollectedElementAsGone) {
    startLeaving("R+~ # R R", ConditionType::JamEverywhere);
    JamData jam;
    EXPECT_FALSE(run->isTimeToGoToNext(&jam));
    jam.setCell({0, 2});
    EXPECT_TRUE(run->isTimeToGoToNext(&jam));
    startLeaving("R+~ # R+= R", ConditionType::JamEverywhere);
    EXPECT_FALSE(run->isTimeToGoToNext(&jam));

    startLeaving("01106 00106 R 01106", ConditionType::NoCherryLeft);
    EXPECT_FALSE(run->isTimeToGoToNext(nullptr));
    EXPECT_TRUE(run->isTimeToGoToNext(at(0, 0)));

    startLeaving("R R+010104 R", ConditionType::NoIceStickLeft);
    EXPECT_FALSE(run->isTimeToGoToNext(at(0, 1)));
    EXPECT_TRUE(run->isTimeToGoToNext(page().getElement(ElementsLayerType::IceSticks, 0, 1)));
}

TEST_F(LevelRun, APageWithoutCheckpointsIsOneWindowThatIsNeverLeft) {
    level.guests = {{Goods::RedCandy}};
    level.pages[0].checkpoints.clear();
    start(level);
    guest(0).setJustLeave(true);
    EXPECT_EQ(page().getCurCheckpointData()->getEndCol(), 3);
    EXPECT_FALSE(run->isTimeToGoToNext(nullptr));
}

TEST_F(LevelRun, TheGuestsSharesAddUpToTheLevelsSilver) {
    level.guests.assign(7, {Goods::RedCandy});
    start(level);
    for (int position = 0; position < 7; ++position) {
        EXPECT_EQ(run->getSilver(), 85 * position);
        serve(position);
        run->addSilverWhenRoleFinished();
    }
    EXPECT_EQ(run->getSilver(), 600);
}

TEST_F(LevelRun, OnlyTheFirstWinPaysAndUnlocksAndAllOfItIsSaved) {
    level.id = 12;
    level.difficulty = LevelDifficulty::Hell;
    install();
    user().setUnlockLevel(12);
    user().useLife();
    const int coins = user().getCoin();
    const int silver = user().getSilver();

    win(10);
    EXPECT_EQ(run->getStars(), 0);
    EXPECT_EQ(user().getLevelData(12)->getLevelStars(), 1);
    EXPECT_EQ(host.callsOf("coinsChanged").size(), 1u);
    const int hammers = user().getPropData(BoostID::Hammer)->getNumber();
    win(5000, true);
    EXPECT_TRUE(run->getIsHighScore());
    EXPECT_FLOAT_EQ(run->getScorePercent(), 50);
    win(1000, true);
    EXPECT_FALSE(run->getIsHighScore());

    run = nullptr;
    restart();
    EXPECT_EQ(user().getLevelData(12)->getLevelStars(), 2);
    EXPECT_EQ(user().getLevelData(12)->getHighScore(), 5000);
    EXPECT_EQ(user().getCoin(), coins + 100);
    EXPECT_EQ(user().getSilver(), silver + 600);
    EXPECT_EQ(user().getLives(), kMaxLives);
    EXPECT_EQ(user().getUnlockLevel(), 13);
    EXPECT_FALSE(user().getPropData(BoostID::Hammer)->isLocked());
    EXPECT_EQ(user().getPropData(BoostID::Hammer)->getNumber(), hammers);
    EXPECT_TRUE(user().getPropData(BoostID::CrossHammer)->isLocked());
    EXPECT_FALSE(user().getPigData()->getPigOpened());
}

TEST_F(LevelRun, ThePiggyBankOpensWithOneWinAndFillsWithLaterStars) {
    level.id = kPigUnlockLevel;
    install();
    win(1000);
    PigData* pig = user().getPigData();
    EXPECT_TRUE(pig->getPigOpened() && pig->getShowUnlock());
    EXPECT_EQ(pig->getSavedCoins(), 0);

    pig->addSavedCoins(pig->getMaxCoin() - 1);
    pig->setLastAutoPopFullTime(clocks::wall());
    win(10000);
    EXPECT_EQ(run->getPigCoin(), 2 * kPigCoinNumPerStar);
    EXPECT_TRUE(pig->isFull());
    EXPECT_EQ(pig->getLastAutoPopFullTime(), 0);
}

TEST_F(LevelRun, PraiseIsDueAfterFiveDifferentClearsOrFiveSeconds) {
    start(level);
    run->resetGirlBusyCount();
    auto* bomb = make<EffectData>();
    for (int i = 0; i < 2; ++i) {
        run->addGirlBusyCount(7, nullptr);
        run->addGirlBusyCount(ClearableElementData::kNoGroup, bomb);
        run->addGirlBusyCount(ClearableElementData::kNoGroup, nullptr);
    }
    EXPECT_FALSE(run->checkCanPlayGirlBusy());
    run->resetGirlBusyAddedRecord();
    run->addGirlBusyCount(7, bomb);
    EXPECT_TRUE(run->checkCanPlayGirlBusy());

    run->resetGirlBusyCount();
    clocks::advance(4.9);
    EXPECT_FALSE(run->checkCanPlayGirlBusy());
    clocks::advance(0.2);
    EXPECT_TRUE(run->checkCanPlayGirlBusy());
}

}  // namespace

}  // namespace game
