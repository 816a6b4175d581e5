/*
 * Sets up a whole device for player tests: enciphered tables in a temporary asset folder, a
 * recording Java side, virtual clocks and UTC. The constructor writes the tables once; reinstall
 * and restart then build the game's state from them as often as a test likes. Clocks, time zone,
 * bridge and singletons are global to the process, so the destructor resets them.
 */
#include "tests/support/game/PlayerTest.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "game/config/DataConfig.h"
#include "game/platform/FirebaseConfig.h"
#include "vantrel2d/service/VLDateOnline.h"
#include "vantrel2d/value/VLKeyedArchiver.h"
#include "vantrel2d/value/VLString.h"

namespace game {

namespace {

constexpr const char* kTables = R"({
    "iap": {"Android": [
        {"id": 100, "ProductID": "coins", "DefaultPrice": "$ 1.99", "Coin": 1000},
        {"id": 200, "ProductID": "pack1", "DefaultPrice": "$ 2.99"},
        {"id": 201, "ProductID": "pack2", "DefaultPrice": "$ 4.99", "Coin": 500, "Life": 2, "Props": {"4": 3}},
        {"id": 202, "ProductID": "pack3", "DefaultPrice": "$ 9.99"},
        {"id": 203, "ProductID": "pack4", "DefaultPrice": "$ 19.99"},
        {"id": 204, "ProductID": "pack5", "DefaultPrice": "$ 49.99"},
        {"id": 205, "ProductID": "pack6", "DefaultPrice": "$ 99.99"},
        {"id": 300, "ProductID": "lives", "DefaultPrice": "$ 0.99", "UnlimitedLife": 7200, "IsConsumable": false},
        {"id": 400, "ProductID": "pig", "DefaultPrice": "$ 2.99"}]},
    "props": {"1": {"id": 1, "unlock": 18}, "4": {"id": 4, "unlock": 12}, "5": {"id": 5, "unlock": 24}},
    "DailyBonus": {"1": {"1": {"Coins": 1}, "2": {"Coins": 2}, "3": {"Coins": 3}, "4": {"Coins": 4},
                         "5": {"Coins": 5}, "6": {"Coins": 6}, "7": {"Coins": 7}}},
    "MonthlyBonus": [{"Day": 30, "Booster_4": 1}],
    "RouletteBonus": {"1": {"Coins": 10}, "2": {"RandomPreBooster": 2, "Booster_2": 1}, "9": {"UnlimitedLives": 30}},
    "Career": {"Buildings": {"1": {"ID": 1, "rooms": [1, 2, 3, 4, 5, 6, 7]}}}
})";

// The constructor gives this same text to all seven rooms, so slot ids repeat from room to room.
constexpr const char* kRoom = R"({"bid": 1, "bonus": {"2": {"9": 70}}, "slots": {
    "1": {"ID": 1, "silver": 100, "items": {"2": {"ID": 2, "get": 1}}}, "2": {"ID": 2, "silver": 100, "preSlotID": 1},
    "3": {"ID": 3, "silver": 700}, "4": {"ID": 4, "silver": 100, "preSlotID": 3}}})";

void writeEnciphered(const std::string& path, const std::string& json) {
    EXPECT_TRUE(files::createFolders(files::folderOf(path)));
    EXPECT_TRUE(VLKeyedArchiver::archiveStringToFile(json, path, kGameEncryptKey));
}

}  // namespace

// Records the call before answering it. For methods ending in ForKey the first argument is the key
// and must be a string, since at and std::get throw otherwise; the stored text is then converted
// to the type the method returns.
std::optional<JavaValue> RecordingBridge::call(const JavaCall& call) {
    calls.push_back(call);
    if (call.method == "getSystemRealUpTime") return clocks::boot();
    if (call.method.ends_with("ForKey")) {
        const std::string text = valueOrEmpty(remoteConfig, std::get<std::string>(call.arguments.at(0)));
        if (call.method == "getLongForKey") return VLString::int64Value(text);
        if (call.method == "getBoolForKey") return VLString::boolValue(text);
        return text;
    }
    return valueOrEmpty(answers, call.method);
}

std::vector<std::vector<JavaValue>> RecordingBridge::callsOf(const std::string& method) const {
    std::vector<std::vector<JavaValue>> found;
    for (const JavaCall& call : calls) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

PlayerTest::PlayerTest() {
    // Copied before TZ is overwritten, since getenv's pointer may not survive setenv. Left empty,
    // it tells the destructor to unset TZ.
    if (const char* zone = std::getenv("TZ")) outerTimeZone = zone;
    setTimeZone("UTC0");
    clocks::useVirtual();
    writeEnciphered(assets.path() + "Config/Config.bin", kTables);
    std::string rooms;
    // Builds one object: room 1 opens it with a brace, rooms 2 to 7 follow a comma, and the
    // closing brace is added below.
    for (int id = 1; id <= 7; ++id) rooms += format(R"(%c"%d": %s)", id == 1 ? '{' : ',', id, kRoom);
    writeEnciphered(assets.path() + "Config/Rooms/RoomPack1.bin", rooms + "}");
    reinstall();
}

PlayerTest::~PlayerTest() {
    // Goes first, while the bridge and the virtual clocks are still in place.
    destroySingletons();
    setBridge(nullptr);
    clocks::useSystem();
    setTimeZone(outerTimeZone ? outerTimeZone->c_str() : nullptr);
}

// Clears the recorded calls but keeps the answers and the remote configuration. The asset root is
// set before the tables are deciphered, and the fixed seed repeats the same random sequence after
// each start.
void PlayerTest::restart() {
    destroySingletons();
    host.calls.clear();
    setBridge(&host);
    rng::seed(1);
    files::setAssetRoot(assets.path());
    files::setWritablePath(saves->path());
    DataConfig::shareInstance()->decrypt();
}

void PlayerTest::reinstall() {
    saves.emplace();
    restart();
}

void PlayerTest::fetchServerTime() {
    // Seconds become whole milliseconds: 1000 s is sent as 1000000. The lambda keeps its own copy,
    // because the transport stays installed after this function returns.
    const std::string answer = format(R"({"servertimestamp": %.0f})", clocks::wall() * 1000);
    http::setTransport([answer](const auto&, const auto&) { return http::Response{200, answer, ""}; });
    VLDateOnline::updateServerTime(20);
    // Workers must finish before the posted tasks run, or a task they post would be missed.
    waitForWorkers();
    runPostedTasks();
    ASSERT_TRUE(VLDateOnline::isUpdated());
}

void PlayerTest::setTimeZone(const char* rule) {
    if (rule) {
        setenv("TZ", rule, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

void PlayerTest::setRemote(const std::string& name, const std::string& value) {
    // Stored first, so that whatever the callback reads through the bridge is already new.
    host.remoteConfig[name] = value;
    FirebaseConfig::callbackUpdateCompleted(true);
}

std::string PlayerTest::readSave(const std::string& name) {
    return VLKeyedArchiver::unarchiveStringWithFile(files::writablePath() + name, kGameEncryptKey);
}

void PlayerTest::writeSave(const std::string& name, const std::string& json) {
    writeEnciphered(files::writablePath() + name, json);
}

}  // namespace game
