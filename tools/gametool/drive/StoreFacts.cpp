// What scripts may know of the piggy bank, the day's videos and the counters.

#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/drive/Facts.h"
#include "tools/gametool/session/Savings.h"

namespace gametool {
namespace {

using game::UserData;

const Fact kStoreFacts[] = {
    {"pig-coins", [](UserData& user) { return user.getPigData()->getSavedCoins(); },
     [](UserData&, int coins) { fillPiggyBank(coins); }},
    {"pig-level", [](UserData& user) { return user.getPigData()->getPigDisplayLevel(); }},
    {"pig-videos", [](UserData& user) { return user.getPigData()->getTodayWatchVideoForPigTimesWithReset(); }},
    {"coin-videos", &UserData::getTodayWatchVideoForCoinsTimesWithReset},
    {"life-videos", &UserData::getTodayWatchVideoForLivesTimesWithReset},
    {"counters-held", &UserData::getIsShowTemp},
};

}  // namespace
}  // namespace gametool
