/*
 * Decides when the player is reminded of a newer version and keeps the red dot and the pop-up
 * counted apart. Both questions go through hasNewVersion, which also changes state: it clears the
 * two counts when the announcement is gone or has been replaced by a higher one. Showing or
 * touching a reminder then counts against its own limit.
 */
#include "game/data/player/AppUpdate.h"

#include <utility>

#include "game/data/player/Calendar.h"
#include "game/data/player/StoredFields.h"
#include "game/platform/FirebaseConfig.h"
#include "vantrel2d/service/VLDeviceHelper.h"

namespace game {

namespace {

constexpr int kMaxReminders = 3;
/// Newer versions no longer run on systems up to this one.
constexpr int kLastUnsupportedSDK = 18;

}  // namespace

bool AppUpdate::Reminder::isDue() const { return times < kMaxReminders && !isToday(lastTime); }

void AppUpdate::count(Reminder& reminder) {
    ++reminder.times;
    reminder.lastTime = currentTime();
    markDirty();
}

bool AppUpdate::hasNewVersion() {
    const int sdk = VLDeviceHelper::getSDKVersion();
    // A level of 0 or below does not stop the check; only 1 to 18 does.
    if (sdk > 0 && sdk <= kLastUnsupportedSDK) return false;

    if (!FirebaseConfig::isNewVersionAvailable(true)) {
        if (latestRemoteVersion) clearWithVersionChanged();
        return false;
    }
    VLVersion* announced = FirebaseConfig::getLatestVersion();
    // Going from 1.31.0 to 1.31.1 keeps the counts and the remembered version, while 1.32.0 starts
    // both reminders afresh.
    if (!latestRemoteVersion || isUpperVersionWithTwoCode(announced, latestRemoteVersion)) {
        clearWithVersionChanged();
        // Set after the clearing, which resets this field too.
        latestRemoteVersion = announced;
    }
    return true;
}

void AppUpdate::clearWithVersionChanged() {
    latestRemoteVersion.reset();
    redDot = {};
    autoPop = {};
    markDirty();
}

void AppUpdate::didClaimBonus() {
    updateBonusPending = false;
    touchUpdateShowStore = false;
    markDirty();
}

void AppUpdate::checkVersionUpdate(const VLVersion* old, const VLVersion* current) {
    if (isUpperVersionWithTwoCode(current, old)) change(updateBonusPending, true);
}

bool AppUpdate::isUpperVersionWithTwoCode(const VLVersion* a, const VLVersion* b) {
    // Pairs compare the first number before the second, so 2.0 is above 1.9.
    return a && b &&
           std::pair(a->getVersionCode1(), a->getVersionCode2()) >
               std::pair(b->getVersionCode1(), b->getVersionCode2());
}

void AppUpdate::store(StoredFields& fields) {
    fields.value("1", latestRemoteVersion);
    fields.whenSet("2", touchUpdateShowStore);
    fields.whenPositive("3", redDot.times);
    fields.value("4", redDot.lastTime, redDot.times > 0);
    fields.whenPositive("5", autoPop.times);
    fields.whenPositive("6", autoPop.lastTime);
    fields.whenSet("7", updateBonusPending);
}

}  // namespace game
