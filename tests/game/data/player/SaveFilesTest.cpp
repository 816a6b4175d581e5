/*
 * Checks that the player's progress survives saving, damage, failed writes and updates from older
 * versions. User data, app data, levels and rooms lie in separate files, and the tests put one
 * number into each to see which state comes back. Old or damaged files are written by hand in a
 * shorthand that archive() expands. A failure hook on the file operations plays the part of a full
 * disk or a killed game, and a restart then forces everything to be read again.
 */
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/VideoData.h"
#include "tests/support/game/PlayerTest.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLJson.h"
#include "vantrel2d/value/VLJsonObject.h"

namespace game {

namespace {

class SaveFiles : public PlayerTest {
protected:
    /// The same JSON with its keys in order and without blanks.
    static std::string tidy(const std::string& json) {
        const VLJsonObject* root = VLJson::parseJson(json);
        // Text that cannot be parsed is returned with a prefix, so a failed comparison shows the
        // content instead of reading through a null pointer.
        return root ? VLJson::writeJson(root->dictionaryValue())->getString() : "unreadable: " + json;
    }

    /// Turns each `<...>` into an envelope, and each ' into a quotation mark.
    static std::string archive(const std::string& shorthand) {
        const std::string opened = replaceAll(shorthand, "<", "{'VLCK':'VLC','VLVK':{");
        // Quotation marks come last because the text put in for each opening bracket holds
        // apostrophes too. As an example, <'a':1> becomes {"VLCK":"VLC","VLVK":{"a":1}}. Data
        // written this way cannot contain angle brackets or apostrophes of its own.
        return replaceAll(replaceAll(opened, ">", "}}"), "'", "\"");
    }

    static RoomData& room(int id) { return *user().getCareerData()->getBuilding(1)->getRoom(id); }

    /// Writes one number into each of the four kinds of file.
    static void saveEverything(int mark) {
        // Adds the difference, so the player ends with exactly mark coins whatever was there
        // before.
        user().addCoin(mark - user().getCoin());
        appInfo().setGDPRTime(mark);
        user().getLevelData(1)->setHighScore(mark);
        room(1).setContentOffsetX(static_cast<float>(mark));
        // A level and a room are saved by their number into files of their own; the last call
        // takes care of user and app data.
        user().saveLevel(1);
        user().saveRoom(1);
        DataManager::saveDataManager();
    }

    static std::vector<int> marks() {
        // The order is user file, app file, level file, room file. Four equal numbers mean that
        // all of them come from the same save.
        return {user().getCoin(), static_cast<int>(appInfo().getGDPRTime()), user().getLevelData(1)->getHighScore(),
                static_cast<int>(room(1).getContentOffsetX())};
    }

    /// Leaves the files of an old version, with rooms 1 and 6 inside the user file.
    static void installOldVersion(const std::string& version) {
        writeSave("appdata.bin", archive("<'a':<'a':'" + version + "','d':false>>"));
        // The user file holds 77 coins, and the rooms have 11 and 66 as their offsets; the tests
        // look for these numbers after the migration. Room 6 matters because new saves put it into
        // the second room file.
        writeSave("userdata.bin", archive("<'a':20,'d':77,'a3':<'a':{'1':<'a':{'1':<'c':11>,'6':<'c':66>}>}>>"));
    }

    // The steps that bring old data up to date when the game starts. They can be run again after a
    // migration was cut short, and must then finish it without doing harm to what is already done.
    static void runStartUp() {
        user().checkUnlockLevel();
        user().getCareerData()->checkNextRoom();
        user().checkUnlockProp();
        user().convertOldRoomData();
    }

    /// Runs `play` with each of its file operations failing in turn, alone and then with all that follow, as when the
    /// game is killed. `check` runs after a restart.
    void failEachOperation(const std::function<void()>& prepare, const std::function<void()>& play,
                           const std::function<void()>& check) {
        for (const bool forGood : {false, true}) {
            // Begins with one assumed operation so that the first run takes place; the real number
            // is learned from each run.
            for (int failing = 0, operations = 1; failing < operations; ++failing) {
                SCOPED_TRACE(format("operation %d%s", failing, forGood ? " and all after it" : ""));
                reinstall();
                prepare();
                restart();
                int seen = 0;
                // Set after the preparation and the restart, so that only the operations of play
                // are counted. One form fails a single operation, the other that one and all later
                // ones.
                files::setFailureHook(
                    [&](auto, const auto&) { return forGood ? seen++ >= failing : seen++ == failing; });
                play();
                // Without a single operation the checks would pass and prove nothing.
                ASSERT_GT(seen, 0);
                // With three operations the runs fail at 0, 1 and 2, and each time the sum is at
                // least one above failing. The fourth run sees only three, none of which failed,
                // and the loop ends. Adding one also keeps it going when play gives up at its
                // first failure: 1 + 1 is more than the next index, 1.
                operations = seen + (seen > failing);  // goes on until a run in which nothing failed
                restart();
                check();
            }
        }
    }
};

TEST_F(SaveFiles, ANewPlayerWritesOnlyTheKeysThatAreAlwaysThere) {
    DataManager::saveDataManager();
    // Called for its effect: the save before it finds no player and writes no file, the one after
    // it does.
    user();
    EXPECT_TRUE(files::list(files::writablePath()).empty());
    DataManager::saveDataManager();
    EXPECT_EQ(tidy(readSave("userdata.bin")),
              tidy(archive("<'a':1,'b':0,'d':0,'e':5,'f':0.0,'g':0.0,'l':0.0,'h':false,'n':0.0,'o':0,'m':false,'s':0,"
                           "'t':0.0,'u':1,'v':0.0,'w':0.0,'q':true,'r':true,'x':<'6':0>,'2':<>,'5':<>,'a1':600,"
                           "'a2':true,'a3':<'a':{},'b':1>,'a4':<'3':false>,'a7':false,'a9':<>,'b1':0>")));
    EXPECT_EQ(tidy(readSave("appdata.bin")),
              tidy(archive("<'a':<'a':'1.46.0','b':false,'c':false,'d':true,'e':0.0,'f':<>>,"
                           "'b':<'a':true,'b':true,'c':true,'d':0>>")));
}

TEST_F(SaveFiles, EveryKeyIsReadAndWrittenBack) {
    // The numbers are largely different from one another and many flags are the opposite of a new
    // player's, so that a key that is dropped or read into the wrong field shows up.
    const std::string userFile = archive(
        "<'a':2,'b':3,'c':{'4':<'a':4,'b':5,'e':false,'c':1741600000,'d':1741700000>},'d':6,'e':7,'f':8.5,'g':9.5,"
        "'l':10.5,'h':true,'n':11.5,'o':12,'m':true,'s':13,'t':14.5,'u':15,'v':16.5,'w':17.5,'q':false,'r':false,"
        "'x':<'1':18.5,'2':3,'3':-8,'4':19,'5':{'1':{'9':20}},'6':21>,'y':22.5,'z':23.5,'1':24,'2':<'a':2.5>,"
        "'3':25.5,'4':26,'5':<'1':27.5,'2':28,'3':29,'4':{'8':{'1':1,'7':2}},'5':30>,'6':31.5,'7':32.5,'9':33.5,"
        "'0':34,'a1':35,'a2':true,'a3':<'a':{'1':<'b':6>},'b':1,'f':7,'h':{'3':true}>,"
        "'a4':<'1':36,'2':37,'3':true,'4':38.5,'5':39,'6':40>,'a5':[<'b':1,'c':2,'d':3>],'a7':true,'a8':41,"
        "'a9':<'a':true,'b':42.5,'c':43,'d':44.5,'e':45,'f':46.5,'g':47>,'b0':48.5,'b1':49,'b2':<'1':5,'2':2>>");
    const std::string appFile = archive(
        "<'a':<'a':'1.46.0','b':true,'c':true,'d':false,'e':1.5,'g':4,'h':2.5,'j':true,'k':3,'l':4.5,'m':5,'n':6.5,"
        "'f':<'2':true,'3':1,'4':7.5,'5':2,'6':8.5,'7':true>>,'b':<'a':false,'b':false,'c':false,'d':3>,"
        "'c':<'a':{'x':<'a':'x','b':100>,'y':<'a':'y','b':201,'c':true,'d':2>}>>");
    const std::string roomFile = archive("[<'a':{'2':<'a':true,'b':3,'c':{'3':<'a':true>}>},'b':[2],'c':-4.5,'d':6>]");
    writeSave("userdata.bin", userFile);
    writeSave("appdata.bin", appFile);
    writeSave("userrooms2.bin", roomFile);
    // Loads the second room file, which starts with room 6; without a read its content would not
    // be in memory to be written back.
    ASSERT_TRUE(user().getRoomData(6));
    // With the originals gone, the comparisons below can only find what the save has written.
    for (const char* name : {"userdata.bin", "appdata.bin", "userrooms2.bin"})
        files::remove(files::writablePath() + name);

    DataManager::saveDataManager();
    user().saveAllRooms();
    EXPECT_EQ(tidy(readSave("userdata.bin")), tidy(userFile));
    EXPECT_EQ(tidy(readSave("appdata.bin")), tidy(appFile));
    EXPECT_EQ(readSave("userrooms2.bin"), roomFile);
    // Room file 1 never existed, and saving all rooms must not create it.
    EXPECT_FALSE(files::exists(files::writablePath() + "userrooms1.bin"));
}

TEST_F(SaveFiles, AGarbledFileFallsBackOnWhatTheLastStartRead) {
    saveEverything(1);
    // This start reads the first save and keeps it as the backup. The second save is not read by
    // any start before it is damaged, so 1 is what comes back and not 2.
    restart();
    saveEverything(2);
    for (const char* name : {"userdata.bin", "appdata.bin", "userlevels1.bin", "userrooms1.bin"}) {
        ASSERT_TRUE(files::write(files::writablePath() + name, "garbled"));
    }
    // The second start shows that the first did not replace the good backup with the garbled file.
    for (int start = 0; start < 2; ++start) {
        restart();
        EXPECT_EQ(marks(), std::vector(4, 1));
    }
}

TEST_F(SaveFiles, AFailureAtAnyStepOfASaveLeavesEachFileOldOrNew) {
    failEachOperation([] { saveEverything(1); }, [] { saveEverything(2); },
                      [] {
                          // Without the backups, a torn file would show as a mark of 0.
                          for (const std::string& name : files::list(files::writablePath())) {
                              if (name.find("bk") != std::string::npos) files::remove(files::writablePath() + name);
                          }
                          // Each file is judged alone: after an interrupted save some may be new
                          // and others still old, but none may be torn or missing.
                          for (const int mark : marks()) EXPECT_TRUE(mark == 1 || mark == 2) << mark;
                      });
}

TEST_F(SaveFiles, AFailureAtAnyStepOfAMigrationLosesNothing) {
    failEachOperation([] { installOldVersion("1.30.0"); }, runStartUp,
                      [] {
                          // Start-up runs once more without the interruption and has to complete
                          // what was left half done. The numbers are those that
                          // installOldVersion() wrote, so a room lost on its way to its own file
                          // would show here.
                          runStartUp();
                          EXPECT_EQ(user().getCoin(), 77);
                          EXPECT_TRUE(user().getOldRoomDataConverted());
                          EXPECT_TRUE(user().getVideoData()->getIsOldUserBefore1_31_0());
                          EXPECT_TRUE(appInfo().getAppUpdate()->hasUpdateBonus());
                          EXPECT_EQ(room(1).getContentOffsetX(), 11);
                          EXPECT_EQ(room(6).getContentOffsetX(), 66);
                      });
}

TEST_F(SaveFiles, WhatCouldNotBeSavedIsWrittenByTheNextSave) {
    // The first text occurs in the path of every save file, so all four fail; the second hits the
    // app data alone.
    const std::pair<std::string, std::string> cases[] = {{".bin", "userdata.bin"}, {"appdata", "appdata.bin"}};
    for (const auto& [failing, logged] : cases) {
        saveEverything(1);
        files::setFailureHook(
            [part = failing](auto, const std::string& path) { return path.find(part) != std::string::npos; });
        saveEverything(2);
        EXPECT_TRUE(log.contains("Could not save " + logged));
        files::setFailureHook(nullptr);
        // Neither saveLevel() nor saveRoom() is called again. The level and the room must still be
        // marked as unsaved, or they would come back as 1.
        DataManager::saveDataManager();
        restart();
        EXPECT_EQ(marks(), std::vector(4, 2)) << failing;
    }
}

TEST_F(SaveFiles, UnchangedSettingsAreNotWrittenAgain) {
    saveEverything(1);
    int operations = 0;
    // Only counts: the number never falls below 0, so no operation is made to fail.
    files::setFailureHook([&](auto, const auto&) { return ++operations < 0; });
    // The sound is on from the beginning, so this sets the same value again and the save must not
    // touch the disk.
    DataManager::sharedAppSettings()->setIsBackgroundSoundOn(true);
    DataManager::saveAppData();
    EXPECT_EQ(operations, 0);
    DataManager::sharedAppSettings()->setIsBackgroundSoundOn(false);
    DataManager::saveAppData();
    EXPECT_GT(operations, 0);
}

TEST_F(SaveFiles, AnUpdateMigratesByTheVersionThatRanBefore) {
    host.answers["getAppVersion"] = std::string("1.46.2");
    const struct {
        const char* version;
        // The version 1.9.9 has to be compared number by number: as text it would come after
        // 1.31.0 and count as newer.
        bool beforeVideoGate, beforePlans;
    } cases[] = {{"1.9.9", true, true}, {"1.31.0", false, true}, {"1.46.0", false, false}};
    for (const auto& [version, beforeVideoGate, beforePlans] : cases) {
        SCOPED_TRACE(version);
        reinstall();
        installOldVersion(version);
        runStartUp();
        // Reads everything again, so the checks below see what the migration has saved and not
        // just what it left in memory.
        restart();
        EXPECT_EQ(appInfo().localAppVersionStr(), "1.46.2");
        EXPECT_EQ(user().getVideoData()->getIsOldUserBefore1_31_0(), beforeVideoGate);
        EXPECT_EQ(appInfo().isAdSuccessCached(), beforeVideoGate);
        EXPECT_EQ(user().getABTestData()->getABLevel() == ABTestLevel::Legacy, beforePlans);
        // Going from 1.46.0 to 1.46.2 earns no update bonus; a step in the second number does.
        EXPECT_EQ(appInfo().getAppUpdate()->hasUpdateBonus(), beforePlans);
        EXPECT_FALSE(user().getPropData(BoostID::Hammer)->isLocked());
        EXPECT_EQ(user().getPropData(BoostID::Hammer)->getNumber(), beforePlans ? 0 : 3);
        EXPECT_TRUE(user().getPropData(BoostID::CrossHammer)->isLocked());
        EXPECT_FALSE(user().getCareerData()->getBuilding(1)->hasLegacyRooms());
        EXPECT_EQ(room(6).getContentOffsetX(), 66);
    }
}

TEST_F(SaveFiles, TheCareerIsFoundWhereOlderVersionsLeftIt) {
    // Here the career lies inside the user file. The text in place of a number must not keep the
    // rest of the file from being read.
    writeSave("userdata.bin", archive("<'a0':<'f':1,'d':true>,'d':'not a number'>"));
    EXPECT_TRUE(user().getCareerData()->getScenarioPlayed(3));
    EXPECT_FALSE(user().getInBuildLayer());
    EXPECT_EQ(user().getSilver(), 600);
    // Each round adds a source that goes before the earlier ones: the backup with 2 wins over the
    // user file, and the career file with 3 wins over the backup.
    for (const auto& [name, mark] : {std::pair{"careerdatabk.bin", 2}, {"careerdata.bin", 3}}) {
        writeSave(name, archive(format("<'f':%d>", mark)));
        restart();
        EXPECT_EQ(user().getCareerData()->getShowRoomReddot(), mark);
    }
}

TEST_F(SaveFiles, WonLevelsRepairAnUnlockLevelThatWasLost) {
    // The values 100 and 101 lie around the change from one level file to the next, and 1560 is
    // the last level.
    for (const int won : {56, 100, 101, 1560}) {
        reinstall();
        user().setUnlockLevel(won + 1);
        for (int level = 1; level <= won; ++level) user().getLevelData(level)->setLevelStars(1);
        // Only the levels are saved, so the unlock level set above is lost with the restart and
        // has to be worked out from the stars.
        user().saveAllLevels();
        // Level 100 already belongs to the second file: 56 levels need one file, 100 and 101 need
        // two, and 1560 need 16. The count also shows that no user file was written.
        EXPECT_EQ(std::ssize(files::list(files::writablePath())), won / 100 + 1);
        restart();
        user().checkUnlockLevel();
        EXPECT_EQ(user().getUnlockLevel(), won + 1);
        EXPECT_EQ(user().ifAllLevelPassed(), won == 1560);
    }
}

}  // namespace

}  // namespace game
