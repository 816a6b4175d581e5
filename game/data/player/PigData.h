#pragma once

#include "game/config/LevelDifficulty.h"
#include "game/data/player/DailyCounter.h"
#include "game/data/player/PlayerConstants.h"
#include "game/data/player/StoredRecord.h"

namespace game {

/// The piggy bank: it fills as stars are won, and is emptied by a purchase or, a little at a time, by videos.
class PigData : public StoredRecord {
public:
    int getSavedCoins() const { return savedCoins; }
    int getPigBuyedTimes() const { return pigBuyedTimes; }
    int getMaxCoin() const;
    int getPigDisplayLevel() const;
    bool isFull() const { return savedCoins >= getMaxCoin(); }
    bool canBuy() const { return savedCoins >= kPigRewardStartNum; }
    /// The discount in percent against the price per coin of a bank that can only just be bought.
    int getCurrentSaleOffCount() const;

    /// The coins that a win adds for the stars that are new.
    static int getAddCoin(int oldStars, int newStars, LevelDifficulty difficulty);
    /// Keeps the content between nothing and the capacity.
    void addSavedCoins(int coins);
    /// The purchase: gives the player every coin, and a larger bank.
    void claimSavedCoins();
    void claimVideoCoins();

    bool getPigOpened() const { return pigOpened; }
    void setPigOpened(bool value) { pigOpened = value; }
    bool getShowUnlock() const { return showUnlock; }
    void setShowUnlock(bool value) { showUnlock = value; }
    bool shouldAutoPopFull() const;
    double getLastAutoPopFullTime() const { return lastAutoPopFullTime; }
    void setLastAutoPopFullTime(double time) { lastAutoPopFullTime = time; }

    /// Counts one video now. Prefer it to the two setters, whose order matters just after midnight.
    void recordWatchVideoForPig() { videos.record(); }
    int getTodayWatchVideoForPigTimesWithReset() { return videos.today(); }
    int getTodayWatchVideoForPigRemainTimes();
    double getWatchVideoForPigCoolTime();
    int getTodayWatchVideoForPigTimes() const { return videos.count; }
    void setTodayWatchVideoForPigTimes(int count) { videos.count = count; }
    double getLastWatchVideoForPigTime() const { return videos.lastTime; }
    void setLastWatchVideoForPigTime(double time) { videos.lastTime = time; }

private:
    void store(StoredFields& fields) override;
    void payOut(int coins);

    int savedCoins = 0;
    int pigBuyedTimes = 0;
    double lastAutoPopFullTime = 0;
    bool pigOpened = false;
    bool showUnlock = false;
    DailyCounter videos;
};

}  // namespace game
