/*
 * Runs the start-up steps one after another on the calling thread. The configuration and the
 * language come first, then the remote configuration, the checks of the player's progress, and the
 * services that use their results. Whether this is the first run is read once and kept, since the
 * stored flag is cleared before the sequence ends.
 */
#include "game/app/StartUp.h"

#include "game/config/DataConfig.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/platform/AdManager.h"
#include "game/platform/FirebaseConfig.h"
#include "game/platform/IAPManager.h"
#include "game/platform/TAManager.h"
#include "vantrel2d/service/VLDate.h"
#include "vantrel2d/service/VLDateOnline.h"
#include "vantrel2d/service/VLLanguageManager.h"

namespace game {
namespace {

constexpr float kServerTimeLimit = 20;
constexpr auto kStoreAlertMode = static_cast<IAPSystemAlert>(2);

// None means that no language is stored, and the language manager then keeps the one it has.
void applyStoredLanguage() {
    const VLLanguageType stored = DataManager::sharedAppSettings()->getLanguageSetting();
    if (stored != VLLanguageType::None) VLLanguageManager::sharedInstance()->setCurrentGameLanguage(stored);
}

void startStore() {
    auto* store = IAPManager::sharedInstance();
    store->init();
    store->updateAllPrices();
    store->setSystemAlert(kStoreAlertMode);
}

// Clears the stored flag, so a caller must read isFirstRun before this and go on with its own
// copy.
void markFirstRun(UserData& user) {
    DataManager::sharedAppInfo()->setFirstRun(false);
    user.setFirstEnterGameTime(VLDate::now()->getSecondsSince1970());
    user.setFirstPlayGame(true);
}

}  // namespace

void runStartUpSequence() {
    UserData& user = *DataManager::currentUser();
    DataConfig::shareInstance()->decrypt();
    applyStoredLanguage();

    FirebaseManager::init();
    // Must come before the ad check below, which asks whether this update brought the mediation
    // settings.
    FirebaseConfig::updateConfig();

    user.checkUnlockLevel();
    user.getCareerData()->checkNextRoom();
    const bool firstRun = DataManager::sharedAppInfo()->isFirstRun();
    // Placed after the language and the unlock check, so that the launch report carries their
    // results.
    TAManager::appLaunch(firstRun, VLLanguageManager::currentGameLanguage(), user.getUnlockLevel(), user.getCoin());
    user.checkUnlockProp();

    // Ads start only if both hold: the player's video data is open and the ad mediation settings
    // were updated.
    if (user.getVideoData()->isOpen() && FirebaseConfig::didUpdateAdMediationConfig()) AdManager::init();
    startStore();
    VLDateOnline::updateServerTime(kServerTimeLimit);

    if (firstRun) markFirstRun(user);
    user.convertOldRoomData();
    // Comes after the conversion, so that one save holds both the first-run marks and the
    // converted rooms. Later runs do not save here.
    if (firstRun) DataManager::saveUserData();
}

}  // namespace game
