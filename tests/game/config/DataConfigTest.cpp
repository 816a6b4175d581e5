/*
 * Follows the configuration from its source files to the game: plists and JSON are written to a
 * temporary folder, gametool packs them into archives, and DataConfig loads these and answers
 * queries. The fixture writes a full set of sources first, and the tests then change what they are
 * about. Sources must be changed before packing and archives after it, since packing writes the
 * archives anew. Bad input is tried on both sides: the packer throws, while the game logs the
 * reason and goes on.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "game/config/GuideCfg.h"
#include "game/config/LevelCfg.h"
#include "game/config/PropCfg.h"
#include "game/config/RoomCfg.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/data/level/GameData.h"
#include "game/data/level/GamePageData.h"
#include "game/data/level/elements/CoverData.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/UserData.h"
#include "tests/game/config/ConfigTest.h"
#include "tests/vantrel2d/service/ServiceTest.h"
#include "tools/gametool/Pack.h"
#include "tools/gametool/drawing/LevelDrawing.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace game {
namespace {

/// The tables that the game cannot do without, each as an empty one and as one of a single entry.
struct Table {
    const char* source;
    const char* empty;
    const char* filled;
};
// Leaving out any one of these makes packing fail, as does an empty one. The plan-B boosters are
// not listed, because packing works without them.
constexpr Table kRequiredTables[] = {
    {configfiles::kProductsSource, "<plist><dict/></plist>", "<plist><dict><key>a</key><true/></dict></plist>"},
    {configfiles::kScoreSource, "<plist><dict/></plist>", "<plist><dict><key>a</key><true/></dict></plist>"},
    {configfiles::kBoostersSource, "<plist><dict/></plist>", "<plist><dict><key>a</key><true/></dict></plist>"},
    {configfiles::kDailyBonusSource, "<plist><dict/></plist>", "<plist><dict><key>a</key><true/></dict></plist>"},
    {configfiles::kRouletteSource, "<plist><dict/></plist>", "<plist><dict><key>a</key><true/></dict></plist>"},
    {configfiles::kCareerSource, "<plist><dict/></plist>", "<plist><dict><key>a</key><true/></dict></plist>"},
    {configfiles::kPlayOnSource, "<plist><dict/></plist>", "<plist><dict><key>a</key><true/></dict></plist>"},
    {configfiles::kMonthlyBonusSource, "[]", R"([{"a": 1}])"},
};

/// Sources and baked assets in temporary folders. The level with id n has n moves, or 40 + n in plan B.
class Store : public ConfigTest {
protected:
    Store() {
        // Gives each needed table a token entry. The boosters are written again further down, as
        // tests ask for their prices.
        for (const Table& table : kRequiredTables) source(table.source, table.filled);
        // The four levels split over two packages, with 51 and 53 in the second. Level 52 is
        // missing, so a lookup can fail inside a package that exists.
        for (const int id : {1, 50, 51, 53}) source(configfiles::levelSource(id), levelWithMoves(id, true));
        source(configfiles::levelSourceB(50), levelWithMoves(90));
        source(configfiles::roomSource(11), R"({"sid": 4})");
        source(configfiles::kBoostersSource, plist(entry("x", booster(1, 10)) + entry("y", booster(2, 20))));
        source(configfiles::kBoostersBSource, plist(entry("x", booster(1, 11))));
        source(configfiles::kGuides, plist(entry("x", "<key>ID</key><integer>7</integer>")));
        files::setAssetRoot(assets.path());
        files::setWritablePath(saves.path());
        setPlan(ABTestLevel::PlanA);
    }

    static std::string entry(const std::string& key, const std::string& members) {
        return "<key>" + key + "</key><dict>" + members + "</dict>";
    }
    static std::string plist(const std::string& members) { return "<plist><dict>" + members + "</dict></plist>"; }
    static std::string booster(int id, int price) {
        return format("<key>id</key><integer>%d</integer><key>price</key><integer>%d</integer>", id, price);
    }
    /// The smallest level; the id that a file may hold is not the level's.
    static std::string levelWithMoves(int moves, bool withID = false) {
        const std::string text =
            gametool::levelJson({.pages = {{.board = "? ?"}}, .guests = {{TargetCollectType::Jelly}}, .moves = moves});
        // substr(1) drops the opening brace, and the new text puts it back with an ID in front:
        // {"a": ...} becomes {"ID": 9, "a": ...}. A level that reports 9 has thus taken its id
        // from inside the file.
        return withID ? R"({"ID": 9, )" + text.substr(1) : text;
    }
    static void setPlan(ABTestLevel plan) { DataManager::currentUser()->getABTestData()->resetABTestLevel(plan); }

    void source(const std::string& name, const std::string& text) {
        files::createFolders(files::folderOf(sources + name));
        // A failed assertion returns from this helper alone, and its caller goes on.
        ASSERT_TRUE(files::write(sources + name, text));
    }
    void packAndLoad() {
        gametool::packConfiguration(sources, assets.path());
        config.decrypt();
    }
    int movesOf(int id) {
        const LevelCfg* level = config.getLevelCfg(id);
        // -1 stands for no level. It cannot be mistaken for a count, as the moves of a valid level
        // run from 1 to 99.
        return level ? level->getMoves() : -1;
    }

    // These must stay above sources, which is built from the path of checkout: members are
    // initialised in the order of their declaration.
    TemporaryFolder checkout, assets, saves;
    /// A folder whose own name could be taken for that of a plan-B level.
    const std::string sources = checkout.path() + "Level_7.json/";
    DataConfig config;
};

TEST_F(Store, WhatIsPackedIsWhatIsLoaded) {
    packAndLoad();
    EXPECT_EQ(std::tuple(movesOf(1), movesOf(50), movesOf(51), movesOf(2)), std::tuple(1, 50, 51, -1));
    EXPECT_EQ(std::pair(movesOf(0), movesOf(kGameTotalLevelNum + 1)), std::pair(-1, -1));
    // 53 comes from the name of the source, not from the ID of 9 inside it.
    EXPECT_EQ(config.getLevelCfg(53)->getLevelID(), 53);
    EXPECT_EQ(config.getRoomCfg(11)->getOpenScenerio(), 4);
    EXPECT_FALSE(config.getRoomCfg(0) || config.getRoomCfg(27));
    EXPECT_TRUE(config.getGuideCfg(GuideID::Hammer));
    EXPECT_TRUE(config.getScoreCfg() && config.getCareerCfg() && config.getPlayOnCfg());
    EXPECT_FALSE(config.getDailyBonusCfg() || config.isDevelopMode());
    EXPECT_EQ(files::list("Config/Levels"),
              (std::vector<std::string>{"LevelPack1.bin", "LevelPack2.bin", "LevelPack_B.bin"}));
}

TEST_F(Store, APackedLevelOfSeveralPagesBecomesARun) {
    source(configfiles::levelSource(2),
           gametool::levelJson(
               {.pages = {{.board = "? ? / N ?", .checkpoints = {{.leave = ConditionType::GuestLeft}}},
                          {.board = "? ? ? / ? ? C", .position = GamePagePos::Right}},
                .guests = {{TargetCollectType::Nut}, {.wants = TargetCollectType::Chocolate, .fromCheckpoint = 1}},
                .moves = 14}));
    packAndLoad();
    GameData* run = make<GameData>(make<LevelData>(config.getLevelCfg(2)));
    EXPECT_EQ(std::tuple(run->getLevelID(), run->getMoves(), run->getCurrentPage()), std::tuple(2, 14, 1));
    // Both guests are known to the run, but the second appears from checkpoint 1 on, so one is
    // current at the start.
    EXPECT_EQ(std::pair(run->getAllRoles().size(), run->getCurrentRoleDatas().size()), std::pair(2uL, 1uL));

    const GamePageData* second = run->getGamePageData(run->getCurrentGamePageData()->getNextPage());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getStartCheckpointIndex(), 1);
    EXPECT_TRUE(second->getElementsLayerData(ElementsLayerType::Candy)->getElement<ChocolateData>(1, 2));
}

TEST_F(Store, OneReadCachesAPackageAndAMissReplacesNothing) {
    packAndLoad();
    // The RefPtrs keep the objects alive, so a level loaded anew could not get the same address by
    // chance and pass the comparison below.
    const RefPtr level = config.getLevelCfg(51);
    const RefPtr room = config.getRoomCfg(11);
    EXPECT_FALSE(config.getLevelCfg(52) || config.getRoomCfg(12));
    files::remove(assets.path() + "Config/Levels/LevelPack2.bin");
    EXPECT_EQ(config.getLevelCfg(51), level.get());
    EXPECT_EQ(config.getRoomCfg(11), room.get());
    // 53 was not asked for before its package was removed. It can still be read because the lookup
    // of 51 cached the whole package.
    EXPECT_EQ(movesOf(53), 53);
}

TEST_F(Store, PlanBFallsBackToPlanA) {
    packAndLoad();
    const auto view = [this] {
        return std::tuple(movesOf(50), movesOf(51), config.getPropCfg(BoostID::RandomSpecials)->getPrice(),
                          config.getPropCfg(BoostID::SuperCake)->getPrice(), config.getAllPropCfgs().size());
    };
    setPlan(ABTestLevel::PlanB);
    // Level 50 and RandomSpecials have plan-B values, 90 and 11. Level 51 and SuperCake have none
    // and fall back to 51 and 20. The list of boosters is not merged, so it holds one entry
    // instead of two.
    EXPECT_EQ(view(), std::tuple(90, 51, 11, 20, 1u));
    EXPECT_TRUE(config.getGuideCfg(GuideID::Hammer));
    setPlan(ABTestLevel::Legacy);
    EXPECT_EQ(view(), std::tuple(50, 51, 10, 20, 2u));
}

TEST_F(Store, AGarbledArchiveLeavesTheGuides) {
    gametool::packConfiguration(sources, assets.path());
    // Written after packing, so everything but this archive is intact. The guides survive because
    // they do not depend on it.
    ASSERT_TRUE(files::write(assets.path() + "Config/Config.bin", "{}"));
    config.decrypt();
    EXPECT_TRUE(config.getAllPropCfgs().empty());
    EXPECT_TRUE(config.getGuideCfg(GuideID::Hammer));
}

TEST_F(Store, TheDeviceIsAskedForItsFrameRateUntilItGivesOne) {
    ScriptedJava java;
    EXPECT_EQ(config.getDeviceFPS(), 0);
    java.answers["getDeviceFPS"] = 90.f;
    EXPECT_EQ(config.getDeviceFPS(), 90);
    java.answers["getDeviceFPS"] = 60.f;
    // The first usable answer is kept, so a later one of 60 changes nothing.
    EXPECT_EQ(config.getDeviceFPS(), 90);
}

TEST_F(Store, DevelopmentModeReadsTheSources) {
    files::addSearchPath(sources);
    config.loadSources();
    EXPECT_EQ(movesOf(50), 50);
    EXPECT_TRUE(config.getRoomCfg(11));
    setPlan(ABTestLevel::PlanB);
    // The plan counts when a level is asked for, not at loading: the same loaded config now gives
    // the 90 moves of plan B.
    EXPECT_EQ(movesOf(50), 90);
}

TEST_F(Store, AFailedWriteIsNotCalledArchived) {
    files::addSearchPath(sources);
    for (const char* file : {"Config.bin", "LevelPack2.bin", "LevelPack_B.bin", "RoomPack2.bin"}) {
        files::setFailureHook(
            [file](files::Operation, const std::string& path) { return path.find(file) != path.npos; });
        const LogCapture log;
        EXPECT_FALSE(config.encrypt()) << file;
        // One failed file does not stop the rest: three successes are logged whichever of the four
        // fails.
        EXPECT_EQ(log.count("archived "), 3) << "of four, with " << file << " failing";
        EXPECT_THROW(gametool::packConfiguration(sources, assets.path()), std::runtime_error) << file;
    }
}

TEST_F(Store, PackingRefusesAConfigurationWithoutATableThatTheGameNeeds) {
    for (const auto& [table, empty, filled] : kRequiredTables) {
        for (const char* text : {"", empty}) {
            files::remove(sources + table);
            // The empty text stands for a missing file, so nothing is written after the removal.
            if (*text) source(table, text);
            try {
                gametool::packConfiguration(sources, assets.path());
                ADD_FAILURE() << table << " was left out";
            } catch (const std::runtime_error& refusal) {
                EXPECT_THAT(refusal.what(), testing::HasSubstr(sources + table + " is missing or empty"));
            }
        }
        // Put back before the next table, so that each refusal has one cause.
        source(table, filled);
    }
    EXPECT_FALSE(files::exists(assets.path() + "Config/Config.bin"));
    files::remove(sources + configfiles::kBoostersBSource);
    EXPECT_NO_THROW(gametool::packConfiguration(sources, assets.path()));
}

TEST_F(Store, PackingRemovesStalePackagesAndRefusesGarbledSources) {
    packAndLoad();
    files::remove(sources + configfiles::roomSource(11));
    // Levels 1, 50, 51 and 53 count, but the plan-B file of level 50 does not. The room package of
    // the first packing has to be gone, as its one source was removed.
    EXPECT_EQ(gametool::packConfiguration(sources, assets.path()).levels, 4);
    EXPECT_TRUE(files::list(assets.path() + "Config/Rooms").empty());

    source(configfiles::levelSource(2), R"({"a": )");
    EXPECT_THROW(gametool::packConfiguration(sources, assets.path()), std::runtime_error);
}

TEST_F(Store, PackingRefusesAFileThatIsNoLevelOrBreaksTheRuleAndNamesFileAndField) {
    const std::pair<std::string, const char*> refused[] = {
        {"{}", "Level_2.json: a: must be there"},
        {"[]", "Level_2.json: is not a level: it holds a list"},
        {"42", "Level_2.json: is not a level: it holds 42"},
        {levelWithMoves(100), "Level_2.json: a: must be a whole number from 1 to 99, not 100"},
    };
    for (const auto& [text, reason] : refused) {
        for (const std::string& file : {configfiles::levelSource(2), configfiles::levelSourceB(2)}) {
            source(file, text);
            try {
                gametool::packConfiguration(sources, assets.path());
                ADD_FAILURE() << file << " holding " << text << " was packed";
            } catch (const std::runtime_error& refusal) {
                EXPECT_THAT(refusal.what(), testing::HasSubstr(reason)) << file;
            }
            // Removed again, so that neither the next round nor the last packing below meets this
            // bad file.
            files::remove(sources + file);
        }
    }
    EXPECT_FALSE(files::exists(assets.path() + "Config/Config.bin"));
    EXPECT_EQ(gametool::packConfiguration(sources, assets.path()).levels, 4);
}

TEST_F(Store, TheGameRefusesAPackedLevelThatBreaksTheRuleByNameAndOpensTheOthers) {
    packAndLoad();
    // Two fields break the rule at once, the moves with 1000 and j with the largest 32-bit int, so
    // the message has to name both.
    const std::string broken = replaceAll(levelWithMoves(1000), "\"j\":1,", "\"j\":2147483647,");
    const std::string package = format(R"({"1": %s, "2": %s, "3": []})", broken.c_str(), levelWithMoves(2).c_str());
    // The package is written directly, because the packer would throw on such a level.
    ASSERT_TRUE(
        VLKeyedArchiver::archiveStringToFile(package, assets.path() + "Config/Levels/LevelPack1.bin", kGameEncryptKey));
    // The fixture's config has loaded already, so a new one is made to read the altered package.
    DataConfig fresh;
    fresh.decrypt();
    // The capture starts after decrypt, so the messages below come from the lookups.
    const LogCapture log;
    EXPECT_FALSE(fresh.getLevelCfg(1) || fresh.getLevelCfg(3));
    ASSERT_TRUE(fresh.getLevelCfg(2));
    EXPECT_EQ(fresh.getLevelCfg(2)->getMoves(), 2);
    EXPECT_TRUE(
        log.contains("level 1 of Config/Levels/LevelPack1.bin, which breaks the level rule: a: must be a "
                     "whole number from 1 to 99, not 1000; l.1.j: must be a whole number from 1 to 54, not "
                     "2147483647"))
        << log.lines().front();
    EXPECT_TRUE(log.contains("level 3 of Config/Levels/LevelPack1.bin, which is not a record"));
}

}  // namespace
}  // namespace game
