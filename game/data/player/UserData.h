#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/config/BoostID.h"
#include "game/config/GuideID.h"
#include "game/config/RewardType.h"
#include "game/data/player/DailyCounter.h"
#include "game/data/player/PlayerConstants.h"
#include "game/data/player/StoredRecord.h"

namespace vantrel2d {
class VLEvent;
}

namespace game {

class ABTestData;
class CareerData;
class DailyBonusData;
class IAPTransaction;
class LevelData;
class PayData;
class PigData;
class PropData;
class RewardCfg;
class RoomData;
class RouletteData;
class SendingBuildItemData;
class VideoData;
enum class TACoinBonus;

/// The player's state. Changes stay in memory until `DataManager::saveUserData`; times are seconds since 1970.
class UserData : public StoredRecord {
public:
    UserData();

    // The records within; none is ever null.

    DailyBonusData* getDailyBonusData() const { return dailyBonusData; }
    PayData* getPayData() const { return payData; }
    RouletteData* getRouletteData() const { return rouletteData; }
    PigData* getPigData() const { return pigData; }
    CareerData* getCareerData() const { return careerData; }
    VideoData* getVideoData() const { return videoData; }
    ABTestData* getABTestData() const { return abTestData; }

    // Lives

    int getLives() const { return lives; }
    /// Adds the lives that have grown back.
    void checkLives();
    /// Starts the wait for the next life now.
    void resetLifeCoolTime();
    void useLife();
    /// May go beyond a full set.
    void addLife(int count) { lives += count; }
    /// Adds lives that were won or bought: a full set also restarts the wait.
    void rewardLives(int count);
    void refillLife();
    /// Starts a period of unlimited lives or lengthens the running one, and fills the lives.
    void rewardUnlimitedLivesTime(int seconds);
    /// Whether such a period is running. One that is over is forgotten.
    bool checkIfUnlimitedLife();
    double getLifeBeginCoolTime() const { return lifeBeginCoolTime; }
    void setLifeBeginCoolTime(double time) { lifeBeginCoolTime = time; }
    double getLifeBeginUnlimitedTime() const { return lifeBeginUnlimitedTime; }
    void setLifeBeginUnlimitedTime(double time) { lifeBeginUnlimitedTime = time; }
    double getLifeEndUnlimitedTime() const { return lifeEndUnlimitedTime; }
    void setLifeEndUnlimitedTime(double time) { lifeEndUnlimitedTime = time; }

    // Coins, silver and rewards. Spending stops at 0: it is for the caller to see that there is enough.

    int getCoin() const { return coin; }
    void addCoin(int count) { coin += count; }
    void useCoin(int count);
    int getSilver() const { return silver; }
    void addSilver(int count) { silver += count; }
    void useSilver(int count);
    /// Grants a reward. The random kinds must have been drawn before.
    void claimReward(RewardType type, int count);
    /// Also takes a decoration item, which joins the queue of items to be placed.
    void claimReward(RewardCfg* reward);
    /// Grants a reward and, if it is coins, reports where they came from.
    void claimBonus(RewardType type, int count, TACoinBonus source);
    void claimBonus(const RewardTable& rewards, TACoinBonus source);

    // What the counters show in place of the real values while rewards fly towards them.

    bool getIsShowTemp() const { return isShowTemp; }
    void setIsShowTemp(bool value) { isShowTemp = value; }
    int getTempShowLives() const { return tempShowLives; }
    void setTempShowLives(int value) { tempShowLives = value; }
    int getTempShowCoin() const { return tempShowCoin; }
    void setTempShowCoin(int value) { tempShowCoin = value; }
    int getTempShowSilver() const { return tempShowSilver; }
    void setTempShowSilver(int value) { tempShowSilver = value; }
    int getTempLifeEndUnlimitedTime() const { return tempLifeEndUnlimitedTime; }
    void setTempLifeEndUnlimitedTime(int value) { tempLifeEndUnlimitedTime = value; }

    // Boosters

    /// Never null: a booster not met before is locked and out of stock.
    PropData* getPropData(BoostID boostID);
    const std::map<BoostID, RefPtr<PropData>>& getAllProps() const { return props; }
    /// At start-up: unlocks the boosters whose level the player has passed.
    void checkUnlockProp();
    bool getNeedResetPropUnlocked() const { return needResetPropUnlocked; }
    void setNeedResetPropUnlocked(bool value) { needResetPropUnlocked = value; }

    // Levels. Their results live in files of a hundred levels, read when first needed.

    int getUnlockLevel() const { return unlockLevel; }
    void setUnlockLevel(int value) { unlockLevel = value; }
    int getUnlockingLevel() const { return unlockingLevel; }
    void setUnlockingLevel(int value) { unlockingLevel = value; }
    double getLastUnlockNewLevelTime() const { return lastUnlockNewLevelTime; }
    void setLastUnlockNewLevelTime(double time) { lastUnlockNewLevelTime = time; }
    /// At start-up: moves the unlock level past every level that is already won.
    void checkUnlockLevel();
    bool ifAllLevelPassed();
    /// Never null: a level not played before has no stars.
    LevelData* getLevelData(int level);
    static int getLevelFileID(int level);
    bool saveLevel(int level) { return saveLevelFile(getLevelFileID(level)); }
    bool saveLevelFile(int fileID);
    bool saveAllLevels();

    // Rooms. They live in files of five rooms, read when first needed.

    /// Null for a room that has not been opened.
    RoomData* getRoomData(int roomID);
    void addRoom(RoomData* room);
    static int getRoomFileID(int roomID);
    bool saveRoom(int roomID) { return saveRoomFile(getRoomFileID(roomID)); }
    bool saveRoomFile(int fileID);
    bool saveAllRooms();
    /// At start-up: moves the rooms that an older version kept in the user file into the room files.
    void convertOldRoomData();
    /// Whether the room files, read back, hold every room.
    bool checkConvertRoomRight() const;
    bool getOldRoomDataConverted() const { return oldRoomDataConverted; }
    /// The decoration items that were won and wait to be placed, oldest first.
    std::vector<RefPtr<SendingBuildItemData>>& getSendingBuildItems() { return sendingBuildItems; }

    /// Tries again every level and room file whose last write failed.
    void saveUnsavedFiles();

    // Rewarded videos. Count one with `record...`: the order of the two setters matters just after midnight.

    void recordWatchVideoForLives() { livesVideos.record(); }
    int getTodayWatchVideoForLivesTimesWithReset() { return livesVideos.today(); }
    int getTodayWatchVideoForLivesRemainTimes();
    int getTodayWatchVideoForLivesTimes() const { return livesVideos.count; }
    void setTodayWatchVideoForLivesTimes(int count) { livesVideos.count = count; }
    double getLastWatchVideoForLivesTime() const { return livesVideos.lastTime; }
    void setLastWatchVideoForLivesTime(double time) { livesVideos.lastTime = time; }
    /// The seconds until the count starts again, whatever it is now.
    double getWatchVideoForLivesCoolTime() const;
    bool getTodayReddotPressedWatchVideoForLives() const;
    double getLastReddotWatchVideoForLivesTime() const { return lastReddotWatchVideoForLivesTime; }
    void setLastReddotWatchVideoForLivesTime(double time) { lastReddotWatchVideoForLivesTime = time; }

    void recordWatchVideoForCoins() { coinsVideos.record(); }
    int getTodayWatchVideoForCoinsTimesWithReset() { return coinsVideos.today(); }
    int getTodayWatchVideoForCoinsRemainTimes();
    int getTodayWatchVideoForCoinsTimes() const { return coinsVideos.count; }
    void setTodayWatchVideoForCoinsTimes(int count) { coinsVideos.count = count; }
    double getLastWatchVideoForCoinsTime() const { return coinsVideos.lastTime; }
    void setLastWatchVideoForCoinsTime(double time) { coinsVideos.lastTime = time; }
    double getWatchVideoForCoinsCoolTime();
    bool getTodayReddotPressedWatchVideoForCoins() const;
    double getLastReddotWatchVideoForCoinsTime() const { return lastReddotWatchVideoForCoinsTime; }
    void setLastReddotWatchVideoForCoinsTime(double time) { lastReddotWatchVideoForCoinsTime = time; }

    void recordWatchVideoForPlayOn() { playOnVideos.record(); }
    int getTodayWatchVideoForPlayOnTimesWithReset() { return playOnVideos.today(); }
    int getTodayWatchVideoForPlayOnRemainTimes();
    int getTodayWatchVideoForPlayOnTimes() const { return playOnVideos.count; }
    void setTodayWatchVideoForPlayOnTimes(int count) { playOnVideos.count = count; }
    double getLastWatchVideoForPlayOnTime() const { return playOnVideos.lastTime; }
    void setLastWatchVideoForPlayOnTime(double time) { playOnVideos.lastTime = time; }

    void recordWatchVideoForPreBooster() { preBoosterVideos.record(); }
    int getTodayWatchVideoForPreBoosterTimesWithReset() { return preBoosterVideos.today(); }
    int getTodayWatchVideoForPreBoosterRemainTimes();
    int getTodayWatchVideoForPreBoosterTimes() const { return preBoosterVideos.count; }
    void setTodayWatchVideoForPreBoosterTimes(int count) { preBoosterVideos.count = count; }
    double getLastWatchVideoForPreBoosterTime() const { return preBoosterVideos.lastTime; }
    void setLastWatchVideoForPreBoosterTime(double time) { preBoosterVideos.lastTime = time; }
    bool canWatchVideoForPreBooster(int level);

    // Interstitial ads

    int getInterstitialADValue() const { return interstitialADValue; }
    void setInterstitialADValue(int value) { interstitialADValue = value; }
    bool getInterstitialPrepared() const { return interstitialPrepared; }
    void setInterstitialPrepared(bool value) { interstitialPrepared = value; }
    bool getInterstitialJustShowed() const { return interstitialJustShowed; }
    void setInterstitialJustShowed(bool value) { interstitialJustShowed = value; }

    // Dialogs that open by themselves

    bool shouldAutoPopDailyBonusAlert() const;
    double getLatestAutoPopDailyBonusTime() const { return latestAutoPopDailyBonusTime; }
    void setLatestAutoPopDailyBonusTime(double time) { latestAutoPopDailyBonusTime = time; }
    bool shouldAutoPopRouletteAlert() const;
    double getLatestAutoPopRouletteTime() const { return latestAutoPopRouletteTime; }
    void setLatestAutoPopRouletteTime(double time) { latestAutoPopRouletteTime = time; }
    bool shouldAutoPopRateAlert() const;
    bool shouldShowRateButtonInMain() const;
    bool getUserRated() const { return userRated; }
    void setUserRated(bool value) { userRated = value; }
    int getAutoPopRateCount() const { return autoPopRateCount; }
    void setAutoPopRateCount(int value) { autoPopRateCount = value; }
    int getLastAutoPopRateLevel() const { return lastAutoPopRateLevel; }
    void setLastAutoPopRateLevel(int value) { lastAutoPopRateLevel = value; }
    double getLastAutoPopRateTime() const { return lastAutoPopRateTime; }
    void setLastAutoPopRateTime(double time) { lastAutoPopRateTime = time; }

    // Tutorials and first times

    /// The tutorial that starts with this level, if any.
    GuideID shouldGuideLevel(int level) const;
    static int getLevelIDForGuide(GuideID guide);
    /// Whether this is the level that introduces the booster.
    bool shouldGuideBoost(int level, BoostID boostID) const;
    bool getDidGuidePlayOn() const { return didGuidePlayOn; }
    void setDidGuidePlayOn(bool value) { didGuidePlayOn = value; }
    bool getIsFailedFirstTime() const { return isFailedFirstTime; }
    void setIsFailedFirstTime(bool value) { isFailedFirstTime = value; }
    bool getIsEmptyLifeFirstTime() const { return isEmptyLifeFirstTime; }
    void setIsEmptyLifeFirstTime(bool value) { isEmptyLifeFirstTime = value; }
    bool getFirstPlayGame() const { return firstPlayGame; }
    void setFirstPlayGame(bool value) { firstPlayGame = value; }
    double getFirstEnterGameTime() const { return firstEnterGameTime; }
    void setFirstEnterGameTime(double time) { firstEnterGameTime = time; }
    bool getInBuildLayer() const { return inBuildLayer; }
    void setInBuildLayer(bool value) { inBuildLayer = value; }
    /// The number of levels that there were when the player was told that all are passed.
    int getHintPassAllLevel() const { return hintPassAllLevel; }
    void setHintPassAllLevel(int value) { hintPassAllLevel = value; }

    // Purchases

    /// The purchases completed since the app started.
    std::vector<RefPtr<IAPTransaction>>& getSuccessIAPTransactions() { return successIAPTransactions; }
    void addSuccessIAPTransaction(VLEvent* event);

private:
    void store(StoredFields& fields) override;
    void storeProgress(StoredFields& fields);
    void storeVideos(StoredFields& fields);
    void storePrompts(StoredFields& fields);
    void storeRecords(StoredFields& fields);
    void initCareerData(VLCoder* coder);
    void readLevelFile(int fileID);
    void readRoomFile(int fileID);

    RefPtr<DailyBonusData> dailyBonusData;
    RefPtr<PayData> payData;
    RefPtr<RouletteData> rouletteData;
    RefPtr<PigData> pigData;
    RefPtr<CareerData> careerData;
    RefPtr<VideoData> videoData;
    RefPtr<ABTestData> abTestData;

    int lives = kMaxLives;
    double lifeBeginCoolTime = 0;
    double lifeBeginUnlimitedTime = 0;
    double lifeEndUnlimitedTime = 0;
    int coin = 0;
    int silver = kStartingSilver;

    bool isShowTemp = false;
    int tempShowLives = 0;
    int tempShowCoin = 0;
    int tempShowSilver = 0;
    int tempLifeEndUnlimitedTime = 0;

    std::map<BoostID, RefPtr<PropData>> props;
    bool needResetPropUnlocked = false;

    int unlockLevel = 1;
    int unlockingLevel = 0;
    double lastUnlockNewLevelTime = 0;
    std::map<int, RefPtr<LevelData>> levels;
    std::set<int> readLevelFiles;
    std::set<int> unsavedLevelFiles;

    std::map<int, RefPtr<RoomData>> rooms;
    std::set<int> unsavedRoomFiles;
    bool oldRoomDataConverted = false;
    std::vector<RefPtr<SendingBuildItemData>> sendingBuildItems;

    DailyCounter livesVideos;
    DailyCounter coinsVideos;
    DailyCounter playOnVideos;
    DailyCounter preBoosterVideos;
    double lastReddotWatchVideoForLivesTime = 0;
    double lastReddotWatchVideoForCoinsTime = 0;

    int interstitialADValue = 0;
    bool interstitialPrepared = false;
    bool interstitialJustShowed = false;

    double latestAutoPopDailyBonusTime = 0;
    double latestAutoPopRouletteTime = 0;
    bool userRated = false;
    int autoPopRateCount = 0;
    int lastAutoPopRateLevel = 1;
    double lastAutoPopRateTime = 0;

    bool didGuidePlayOn = false;
    bool isFailedFirstTime = true;
    bool isEmptyLifeFirstTime = true;
    bool firstPlayGame = false;
    double firstEnterGameTime = 0;
    bool inBuildLayer = true;
    int hintPassAllLevel = 0;

    std::vector<RefPtr<IAPTransaction>> successIAPTransactions;
};

}  // namespace game
