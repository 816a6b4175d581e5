#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bridge/Bridge.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/TemporaryFolder.h"
#include "game/data/player/AppData.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"

namespace game {

/// A Java side that remembers its calls and answers from tables.
class RecordingBridge : public Bridge {
public:
    std::optional<JavaValue> call(const JavaCall& call) override;
    /// The arguments of each call of a method, oldest first.
    std::vector<std::vector<JavaValue>> callsOf(const std::string& method) const;

    std::map<std::string, JavaValue> answers{{"getAppVersion", std::string("1.46.0")}};
    std::map<std::string, std::string> remoteConfig;
    std::vector<JavaCall> calls;
};

/// A player's files in an empty folder, a small configuration, and a virtual clock at noon in UTC. No scene runs.
///
/// Rooms 1 to 7 have four slots: the second waits for the first and the fourth for the third. Two furnished slots earn
/// 70 coins. Day n of the daily bonus gives n coins, and day 30 of the month a hammer.
class PlayerTest : public testing::Test {
protected:
    using Arguments = std::vector<JavaValue>;

    PlayerTest();
    ~PlayerTest() override;

    static UserData& user() { return *DataManager::currentUser(); }
    static AppInfo& appInfo() { return *DataManager::sharedAppInfo(); }

    /// Kills the game and starts it again: only the files and the clocks remain.
    void restart();
    /// The same, on a device without any saves.
    void reinstall();
    /// Lets the online time service answer with the wall clock's time.
    static void fetchServerTime();
    /// A POSIX rule such as "CST-8".
    static void setTimeZone(const char* rule);
    /// Changes the remote configuration, as a finished update does.
    void setRemote(const std::string& name, const std::string& value);

    /// The JSON text inside a save file.
    static std::string readSave(const std::string& name);
    static void writeSave(const std::string& name, const std::string& json);

    RecordingBridge host;
    LogCapture log;
    TemporaryFolder assets;

private:
    std::optional<TemporaryFolder> saves;
    std::optional<std::string> outerTimeZone;
};

}  // namespace game
