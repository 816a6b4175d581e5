// The saved states from which the monkey starts.

#include "game/config/ConfigConstants.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/RoomData.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/monkey/Monkey.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/Savings.h"
#include "vantrel2d/value/VLVersion.h"

namespace gametool {
namespace {

// Bounds for the level and the room that a player is given; equal bounds, such as 35 and 35, fix
// the value. An entry of zeros marks the player who is left as new.
struct Standing {
    int leastLevel, greatestLevel;
    int leastRoom, greatestRoom;
};

/// The first is a new player. Their number shares no factor with that of the frames, so each meets all of those.
constexpr Standing kStandings[] = {
    {},
    {35, 35, 1, 2},
    {200, kGameTotalLevelNum, 3, kGameTotalRoomNum},
    {5, 34, 1, 1},
    {36, 700, 2, 12},
    {700, kGameTotalLevelNum, 10, kGameTotalRoomNum},
    {kGameTotalLevelNum - 3, kGameTotalLevelNum, kGameTotalRoomNum - 1, kGameTotalRoomNum},
};

}  // namespace

void Monkey::choosePlayer() {
    // Stands before the early return below, so that a new player can meet the changed remote
    // values too.
    chooseRemoteConfig();
    // Seed 8 leaves 1 when divided by the seven entries, which gives level 35 and room 1 or 2.
    const Standing& standing = kStandings[seed % std::size(kStandings)];
    if (standing.leastLevel == 0) return;

    session.start();
    UserData& user = *DataManager::currentUser();
    user.setUnlockLevel(between(standing.leastLevel, standing.greatestLevel));
    user.checkUnlockProp();
    // Needs the level set above, since it decides whether the piggy bank may be filled.
    givePossessions();
    giveHistory();

    RoomData& room = moveIntoRoom(between(standing.leastRoom, standing.greatestRoom));
    const int slots = std::ssize(configOf(room).getAllSlots());
    // The count never goes past slots - 1, so the last slot is still to be bought. With 10 slots,
    // one branch builds 9 and the other a number from 1 to 9.
    furnishSlots(room, chance(30) ? slots - 1 : between(1, slots - 1));
    if (chance(70)) {
        while (room.currentBonusSlotCanClaim()) room.claimCurrentBonus();
    }
    // moveIntoRoom() saved before these slots were built and their bonuses claimed, so the rooms
    // are saved again.
    user.saveAllRooms();
}

void Monkey::givePossessions() {
    UserData& user = *DataManager::currentUser();
    if (chance(70)) user.addCoin(between(0, 3000));
    if (chance(70)) user.addSilver(between(0, 60000));
    // addNumber() takes a difference: a booster with 4 left gets -4 and ends at none, while the
    // other branch adds up to 9 to what is there.
    for (const auto& [id, booster] : user.getAllProps())
        booster->addNumber(chance(50) ? between(0, 9) : -booster->getNumber());
    if (user.getUnlockLevel() > kPigUnlockLevel && chance(50))
        fillPiggyBank(between(0, user.getPigData()->getMaxCoin()));
}

void Monkey::giveHistory() {
    UserData& user = *DataManager::currentUser();
    AppInfo& app = *DataManager::sharedAppInfo();
    user.setFirstPlayGame(false);
    user.setFirstEnterGameTime(currentTime() - between(0, 30) * kSecondsPerDay);
    app.setIsGDPR(chance(90));
    if (chance(15)) app.getAppUpdate()->checkVersionUpdate(make<VLVersion>("0.1"), AppInfo::currentAppVersion());
}

void Monkey::chooseRemoteConfig() {
    auto& parameters = session.getAnswers().remoteConfig;
    // A key that is not chosen here stays as the session's answers had it.
    if (chance(30)) parameters["levelplayon_new"] = "false";
    if (chance(20)) parameters["latest_client_version"] = "99.0.0";
}

}  // namespace gametool
