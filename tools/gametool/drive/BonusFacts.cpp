// What scripts can ask about the daily bonus and the roulette.

#include "game/data/player/DailyBonusData.h"
#include "game/data/player/RouletteData.h"
#include "tools/gametool/drive/Facts.h"

namespace gametool {
namespace {

using game::UserData;

const Fact kBonusFacts[] = {
    {"bonus-day", [](UserData& user) { return user.getDailyBonusData()->getDailyBonusIndex(); }},
    {"bonus-month", [](UserData& user) { return user.getDailyBonusData()->getMonthlyBonusDay(); }},
    {"spins", [](UserData& user) { return user.getRouletteData()->getTodayWatchVideoForRouletteTimesWithReset(); }},
    {"big-bonus-steps", [](UserData& user) { return user.getRouletteData()->getFinishedCount(); }},
};

}  // namespace
}  // namespace gametool
