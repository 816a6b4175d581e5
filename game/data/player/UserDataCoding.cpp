/*
 * Defines how the player's state is laid out in its archive: each group function pairs short keys
 * with fields, and the mode of `StoredFields` decides whether a line reads or writes. The keys are
 * the file format, so changing one cuts existing files off from that field. Nested records are
 * stored under keys of their own. The build-layer flag, the queue of decoration items and the
 * career need separate steps for reading, because a default, a list or an older location is
 * involved.
 */
#include "game/config/ConfigConstants.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/FileConfig.h"
#include "game/data/player/PayData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/StoredFields.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace game {

namespace {

void storeSendingItems(StoredFields& fields, const char* key, std::vector<RefPtr<SendingBuildItemData>>& items) {
    if (fields.isReading()) {
        for (VLCoder* item : VLArray::objectsOf<VLCoder>(fields.getCoder()->decodeArrayForKey(key))) {
            // Items are appended in stored order, which keeps the queue oldest first. Anything
            // already in the vector stays in front of them.
            items.emplace_back(item->build<SendingBuildItemData>());
        }
    } else if (!items.empty()) {
        const VLArray list(VLArray::Elements(items.begin(), items.end()));
        fields.getCoder()->encodeArrayForKey(&list, key);
    }
}

}  // namespace

// The player is read before the configuration is, so nothing here may ask for it.
// The keys "8" and "a0" are reserved.
void UserData::store(StoredFields& fields) {
    // All four groups use the same coder, so a key must be unique across them and not just within
    // its own function.
    storeProgress(fields);
    storeVideos(fields);
    storePrompts(fields);
    storeRecords(fields);
}

void UserData::storeProgress(StoredFields& fields) {
    fields.value("a", unlockLevel);
    fields.value("b", unlockingLevel);
    fields.value("w", lastUnlockNewLevelTime);
    fields.value("d", coin);
    // Written even at 0. If it were left out, a player who had spent all silver would be read back
    // with `kStartingSilver`.
    fields.value("a1", silver);
    fields.value("e", lives);
    fields.value("f", lifeBeginCoolTime);
    fields.value("g", lifeBeginUnlimitedTime);
    fields.value("l", lifeEndUnlimitedTime);
    // True for a new player, but false for a file that lacks the key.
    if (fields.isReading()) inBuildLayer = false;
    fields.value("a2", inBuildLayer);
    fields.value("a7", oldRoomDataConverted);
}

void UserData::storeVideos(StoredFields& fields) {
    // The last time and the count are stored as they stand; no change of day is checked here.
    fields.value("n", livesVideos.lastTime);
    fields.value("o", livesVideos.count);
    // Leaving out a 0 loses nothing, because these fields start at 0 and an absent key leaves them
    // so.
    fields.whenPositive("z", coinsVideos.lastTime);
    fields.whenPositive("1", coinsVideos.count);
    fields.whenPositive("3", playOnVideos.lastTime);
    fields.whenPositive("4", playOnVideos.count);
    fields.whenPositive("9", preBoosterVideos.lastTime);
    fields.whenPositive("0", preBoosterVideos.count);
    fields.whenPositive("6", lastReddotWatchVideoForLivesTime);
    fields.whenPositive("7", lastReddotWatchVideoForCoinsTime);
    fields.value("b1", interstitialADValue);
}

void UserData::storePrompts(StoredFields& fields) {
    fields.value("h", didGuidePlayOn);
    // This flag and the next start as true, so false has to be written. With `whenSet` a false
    // would be dropped, and the flag would be true again after loading.
    fields.value("q", isFailedFirstTime);
    fields.value("r", isEmptyLifeFirstTime);
    fields.value("v", firstEnterGameTime);
    fields.value("m", userRated);
    fields.value("s", autoPopRateCount);
    fields.value("t", lastAutoPopRateTime);
    fields.value("u", lastAutoPopRateLevel);
    fields.whenPositive("y", latestAutoPopDailyBonusTime);
    fields.whenPositive("b0", latestAutoPopRouletteTime);
    fields.whenSet("a8", hintPassAllLevel);
}

void UserData::storeRecords(StoredFields& fields) {
    // The factory gives a new record its booster ID, which the file holds only as the entry's
    // name.
    fields.records("c", props, !props.empty(), [](BoostID id) { return make<PropData>(id); });
    // Read in place, so pointers already obtained from the getters still refer to the current
    // records.
    fields.record("x", *dailyBonusData);
    fields.record("2", *payData);
    fields.record("5", *rouletteData);
    fields.record("a4", *pigData);
    fields.record("a9", *videoData);
    fields.record("b2", *abTestData, abTestData->needEncode());
    storeSendingItems(fields, "a5", sendingBuildItems);
    // Writing uses "a3" alone, but reading may have to search the older places, so the career
    // cannot go through `record` both ways.
    if (fields.isReading()) {
        initCareerData(fields.getCoder());
    } else {
        fields.record("a3", *careerData);
    }
}

// The career has lived in three places: under "a0", then in a file of its own, and now under "a3".
void UserData::initCareerData(VLCoder* coder) {
    VLCoder* career = coder->decodeObjectForKey("a3");
    for (const auto& path : {FileConfig::getUserCareerFilePath(), FileConfig::getUserCareerFilePathForBackup()}) {
        // The first source found wins: "a3", then the career file, then its backup, and "a0" last.
        // The test keeps an older copy from replacing a newer one, and spares the file access once
        // the career is under "a3".
        if (!career) career = VLKeyedArchiver::unarchiveObjectWithFile(path, kGameEncryptKey);
    }
    careerData->initWithCoder(career ? career : coder->decodeObjectForKey("a0"));
}

}  // namespace game
