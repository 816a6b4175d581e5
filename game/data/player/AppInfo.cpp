/*
 * Keeps facts about the installation between runs and decides when the consent form may open by
 * itself. updateVersion compares the stored version with the installed one and handles the
 * upgrade, while the consent methods share a popup counter and a last date. The nested update
 * record tracks its own changes, so the checks for unsaved data have to include it.
 */
#include "game/data/player/AppInfo.h"

#include "game/data/player/Calendar.h"
#include "game/data/player/PlayerConstants.h"
#include "game/data/player/StoredFields.h"
#include "game/platform/AdManager.h"
#include "vantrel2d/service/VLAppHelper.h"

namespace game {

namespace {

constexpr int kMaxConsentPopups = 4;
constexpr int kFirstConsentPause = kSecondsPerDay;
constexpr int kLaterConsentPause = 3 * kSecondsPerDay;

}  // namespace

VLVersion* AppInfo::localAppVersion() const { return make<VLVersion>(version); }
std::string AppInfo::currentAppVersionStr() { return VLAppHelper::appVersion(); }
VLVersion* AppInfo::currentAppVersion() { return make<VLVersion>(currentAppVersionStr()); }

bool AppInfo::updateVersion() {
    const std::string installed = currentAppVersionStr();
    const bool ranBefore = !version.empty();
    if (ranBefore && version == installed) return false;

    if (ranBefore) {
        // Set without change, because markDirty below covers it.
        if (localAppVersion()->isSmallerThan(kVersionWithVideoGate)) adSuccessCached = true;
        appUpdate.checkVersionUpdate(localAppVersion(), currentAppVersion());
    }
    // Overwritten only now, since the steps above read the old version through localAppVersion.
    version = installed;
    markDirty();
    // False on the very first start, although the version has been recorded.
    return ranBefore;
}

void AppInfo::didUMPConsentObtain() {
    // An existing date is kept, so repeated calls do not push the next popup back.
    if (lastPopupUMPDate == 0) change(lastPopupUMPDate, currentTime());
}

void AppInfo::addAutoPopupUMPConsentTimes() {
    ++autoPopupUMPNum;
    lastPopupUMPDate = currentTime();
    markDirty();
}

bool AppInfo::shouldAutoPopupUMPConsent() const {
    if (autoPopupUMPNum >= kMaxConsentPopups) return false;
    // Before the first automatic popup the wait is one day from the recorded consent date; after
    // one to three popups it is three days from the last. A date of 0 means no wait.
    const int pause = autoPopupUMPNum == 0 ? kFirstConsentPause : kLaterConsentPause;
    if (lastPopupUMPDate != 0 && currentTime() - lastPopupUMPDate < pause) return false;
    return AdManager::isUMPConsentRejectedAndReadyAgain();
}

void AppInfo::detected(ANRReport& report, AdUserANRRate rate) {
    change(report.rate, rate);
    // A better rate leaves the time alone, so the last bad report stays on record.
    if (rate == AdUserANRRate::Bad) change(report.detectedTime, currentTime());
}

bool AppInfo::isCoderNeed() const { return TrackedRecord::isCoderNeed() || appUpdate.isCoderNeed(); }

void AppInfo::markSaved() {
    TrackedRecord::markSaved();
    appUpdate.markSaved();
}

void AppInfo::store(StoredFields& fields) {
    // Saved data is matched by these keys, so a key must keep its field once it has been used.
    fields.value("a", version);
    fields.value("b", adRemoved);
    fields.value("c", gdpr);
    fields.value("d", firstRun);
    fields.value("e", gdprTime);
    fields.record("f", appUpdate);
    fields.whenSet("g", anr.rate);
    fields.whenSet("h", anr.detectedTime);
    fields.whenSet("j", adSuccessCached);
    fields.whenSet("k", anrIronSource.rate);
    fields.whenSet("l", anrIronSource.detectedTime);
    fields.whenSet("m", autoPopupUMPNum);
    fields.whenSet("n", lastPopupUMPDate);
}

}  // namespace game
