// What the settings and service dialogs change. Most of it is in the app's file: to see what was saved, `kill` and
// `launch`.

#include <cmath>

#include "game/data/player/AppInfo.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/ui/Layout.h"
#include "tools/gametool/drive/Facts.h"
#include "vantrel2d/value/VLVersion.h"

namespace gametool {
namespace {

using namespace game;

// The sharedAppInfo() object is fetched on each call, so no pointer to the update record is kept
// across a `kill` and `launch`.
AppUpdate& appUpdate() { return *DataManager::sharedAppInfo()->getAppUpdate(); }

// Rather than write a flag, this feeds the game's own version check a jump from 1.0.0 to 2.0.0;
// zero takes the path of a player who has claimed the bonus.
void setUpdateBonus(UserData&, int isOwed) {
    if (isOwed)
        appUpdate().checkVersionUpdate(make<VLVersion>("1.0.0"), make<VLVersion>("2.0.0"));
    else
        appUpdate().didClaimBonus();
}

// A result of 0 has two meanings: unlimited life is off, or it has only a few seconds left.
int unlimitedMinutes(UserData& user) {
    if (!user.checkIfUnlimitedLife()) return 0;
    return static_cast<int>(std::lround((user.getLifeEndUnlimitedTime() - currentTime()) / 60));
}

// An entry with a third part can be set as well as read. Setting new-level-today stores a moment,
// not a flag, so it reads as true only while isToday accepts that moment.
const Fact kFacts[] = {
    {"sound", [](UserData&) { return DataManager::sharedAppSettings()->getIsEffectSoundOn(); }},
    {"music", [](UserData&) { return DataManager::sharedAppSettings()->getIsBackgroundSoundOn(); }},
    {"notifications", [](UserData&) { return DataManager::sharedAppSettings()->getIsNotificationOn(); }},
    {"language", [](UserData&) { return static_cast<int>(currentLanguage()); }},
    {"rated", &UserData::getUserRated},
    {"new-level-today", [](UserData& user) { return isToday(user.getLastUnlockNewLevelTime()); },
     [](UserData& user, int isSo) { user.setLastUnlockNewLevelTime(isSo ? currentTime() : 0); }},
    {"update-bonus", [](UserData&) { return appUpdate().hasUpdateBonus(); }, setUpdateBonus},
    {"unlimited-minutes", unlimitedMinutes},
};

}  // namespace
}  // namespace gametool
