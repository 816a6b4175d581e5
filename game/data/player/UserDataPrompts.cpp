/*
 * Decides when the player is offered something: rewarded videos, the daily bonus, the roulette, a
 * request for a rating, or a tutorial. The answers come from the unlocked level, from times saved
 * in the user's data, and from remote limits on videos. These methods only answer; recording that
 * an alert was shown is left to other code.
 */
#include <algorithm>
#include <array>

#include "game/config/DataConfig.h"
#include "game/config/PropCfg.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "game/platform/AdManager.h"
#include "game/platform/FirebaseConfig.h"

namespace game {

namespace {

constexpr int kFirstDailyBonusLevel = 11;
constexpr int kFirstRouletteLevel = 16;
constexpr int kFirstRateLevel = 31;

/// What must lie between a request for a rating and the next.
struct RatePause {
    int levels;
    int days;
};

// The first entry applies after one request and the second after two. After a third request there
// is no entry, and so no further request.
constexpr std::array kRatePauses{RatePause{20, 2}, RatePause{50, 5}};

struct LevelGuide {
    int level;
    int guide;
};

constexpr LevelGuide kLevelGuides[] = {
    {1, 1},    {2, 2},    {3, 3},    {4, 4},    {5, 5},    {6, 38},    {8, 6},     {11, 8},    {16, 9},
    {21, 11},  {26, 14},  {31, 16},  {36, 17},  {41, 18},  {51, 19},   {61, 20},   {71, 21},   {81, 22},
    {91, 23},  {111, 24}, {131, 25}, {151, 26}, {171, 27}, {191, 28},  {211, 29},  {231, 30},  {251, 31},
    {291, 34}, {331, 35}, {371, 36}, {411, 37}, {451, 39}, {491, 40},  {531, 41},  {571, 42},  {611, 43},
    {651, 44}, {701, 45}, {751, 46}, {841, 47}, {931, 48}, {1021, 49}, {1171, 50}, {1321, 51}, {1501, 52},
};

/// Where the first tutorials belong, by their number. It is not the reverse of the table above.
constexpr std::array kLevelOfGuide{0, 1, 2, 3, 0, 4};

}  // namespace

int UserData::getTodayWatchVideoForLivesRemainTimes() {
    return livesVideos.remaining(FirebaseConfig::getVideoLifeCount());
}

int UserData::getTodayWatchVideoForCoinsRemainTimes() {
    return coinsVideos.remaining(FirebaseConfig::getVideoCoinCount());
}

int UserData::getTodayWatchVideoForPlayOnRemainTimes() {
    return playOnVideos.remaining(FirebaseConfig::getVideoPlayOnCount());
}

int UserData::getTodayWatchVideoForPreBoosterRemainTimes() {
    return preBoosterVideos.remaining(FirebaseConfig::getVideoPreboosterCount());
}

// Lives wait for midnight however many videos are left, whereas coins have a cool time of their
// own.
double UserData::getWatchVideoForLivesCoolTime() const { return secondsUntilMidnight(); }

double UserData::getWatchVideoForCoinsCoolTime() {
    return coinsVideos.coolTime(FirebaseConfig::getVideoCoinCount(), kCoolTimeForVideoCoins);
}

bool UserData::getTodayReddotPressedWatchVideoForLives() const { return isToday(lastReddotWatchVideoForLivesTime); }
bool UserData::getTodayReddotPressedWatchVideoForCoins() const { return isToday(lastReddotWatchVideoForCoinsTime); }

bool UserData::canWatchVideoForPreBooster(int level) {
    // Players who removed the ads have their own first level for this offer.
    const int firstLevel = DataManager::sharedAppInfo()->isAdRemoved() ? kBeginLevelVideoPreBoosterForVipUser
                                                                       : kBeginLevelVideoPreBoosterForNormalUser;
    return level >= firstLevel && getTodayWatchVideoForPreBoosterRemainTimes() > 0;
}

bool UserData::shouldAutoPopDailyBonusAlert() const {
    return unlockLevel >= kFirstDailyBonusLevel && dailyBonusData->checkDailyBonusAvailable() &&
           !isToday(latestAutoPopDailyBonusTime);
}

bool UserData::shouldAutoPopRouletteAlert() const {
    // The cached video is checked last, after the cheaper conditions on level and day.
    return unlockLevel >= kFirstRouletteLevel && !isToday(latestAutoPopRouletteTime) &&
           rouletteData->canWatchVideoNow() && AdManager::isAdVideoCached(true);
}

bool UserData::shouldAutoPopRateAlert() const {
    // A request needs a level unlocked today, and never follows straight after an interstitial.
    if (userRated || interstitialJustShowed || !isToday(lastUnlockNewLevelTime)) return false;
    // The first request obeys the same rule as the button: level 31 or higher, and not on the day
    // of the first visit.
    if (autoPopRateCount == 0) return shouldShowRateButtonInMain();
    // This also keeps the index below within the table.
    if (autoPopRateCount < 0 || autoPopRateCount > std::ssize(kRatePauses)) return false;

    const RatePause& pause = kRatePauses[autoPopRateCount - 1];
    // Both pauses must have passed. If the first request came at level 31, the second needs level
    // 51 and two days.
    return unlockLevel >= lastAutoPopRateLevel + pause.levels &&
           currentTime() - lastAutoPopRateTime >= pause.days * kSecondsPerDay;
}

bool UserData::shouldShowRateButtonInMain() const {
    return !userRated && unlockLevel >= kFirstRateLevel && !isToday(firstEnterGameTime);
}

GuideID UserData::shouldGuideLevel(int level) const {
    // The boosters' unlock levels come from the configuration and win over the table, so a level
    // found in both teaches the booster. The hammer goes before the cross hammer.
    if (shouldGuideBoost(level, BoostID::Hammer)) return GuideID::Hammer;
    if (shouldGuideBoost(level, BoostID::CrossHammer)) return GuideID::CrossHammer;
    // Only an exact level matches: 6 has a guide in the table, but 7 has none.
    const auto* found = std::ranges::find(kLevelGuides, level, &LevelGuide::level);
    return found == std::end(kLevelGuides) ? GuideID::None : static_cast<GuideID>(found->guide);
}

int UserData::getLevelIDForGuide(GuideID guide) {
    // The unsigned cast turns a negative number into a huge one, so a single comparison covers
    // both ends. Guide 5 gives level 4; guide 4 and those past the table give 0, meaning no level.
    const auto index = static_cast<std::size_t>(guide);
    return index < kLevelOfGuide.size() ? kLevelOfGuide[index] : 0;
}

bool UserData::shouldGuideBoost(int level, BoostID boostID) const {
    const PropCfg* cfg = DataConfig::shareInstance()->getPropCfg(boostID);
    return cfg && cfg->getUnlockLevel() == level;
}

}  // namespace game
