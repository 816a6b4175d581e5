/*
 * Owns the user record and the app record, loads both on first use and writes them to two files.
 * Loading is followed by catching up on orders and then by migration, which may save. The user
 * file goes first whenever both need writing, and recent orders stay in the user record until the
 * app file has been written. The static save functions do nothing while no manager exists, so they
 * never trigger loading.
 */
#include "game/data/player/DataManager.h"

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/AppData.h"
#include "game/data/player/PayData.h"
#include "game/data/player/SaveFile.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/platform/IAPTransaction.h"

namespace game {

namespace {

/// Tells the app record of the purchases that it missed because the game was killed between the two files.
void catchUpOnOrders(AppData& app, PayData& payments) {
    // Goes through every order still listed, which are those not yet followed by a successful
    // write of the app file.
    for (const auto& [id, order] : payments.getRecentOrders()) {
        app.getAppPurchase()->addPurchased(order);
        app.getAppInfo()->setIsAdRemoved(true);
    }
}

}  // namespace

DataManager* DataManager::sharedInstance() { return &singleton<DataManager>(); }
UserData* DataManager::currentUser() { return sharedInstance()->getUserData(); }
AppData* DataManager::sharedAppData() { return sharedInstance()->getAppData(); }
AppInfo* DataManager::sharedAppInfo() { return sharedAppData()->getAppInfo(); }
AppSettings* DataManager::sharedAppSettings() { return sharedAppData()->getAppSettings(); }
AppPurchase* DataManager::sharedAppPurchase() { return sharedAppData()->getAppPurchase(); }

void DataManager::saveDataManager() {
    if (auto* manager = existingSingleton<DataManager>()) manager->save();
}

void DataManager::saveUserData() {
    if (auto* manager = existingSingleton<DataManager>()) manager->userDataSave();
}

void DataManager::saveAppData() {
    if (auto* manager = existingSingleton<DataManager>()) manager->appDataSave();
}

DataManager::DataManager() : userData(makeOwned<UserData>()), appData(makeOwned<AppData>()) {
    userData->initWithCoder(SaveFile::user().readRecord());
    appData->initWithCoder(SaveFile::app().readRecord());
    // Comes before migrate, whose save would empty the list of orders.
    catchUpOnOrders(*appData, *userData->getPayData());
    migrate();
}

void DataManager::migrate() {
    AppInfo* info = appData->getAppInfo();
    // Copied before updateVersion, as the checks below need the version that ran last.
    const VLVersion previous(info->localAppVersionStr());
    if (!info->updateVersion()) return;

    if (previous.isSmallerThan(kVersionWithVideoGate)) userData->getVideoData()->setIsOldUserBefore1_31_0(true);
    if (previous.isSmallerThan(kVersionWithTwoPlans)) {
        userData->getABTestData()->resetABTestLevel(ABTestLevel::Legacy);
        userData->setNeedResetPropUnlocked(true);
    }
    save();
}

// When the user file fails, the app file is not tried.
bool DataManager::save() { return userDataSave() && appDataSave(); }

bool DataManager::userDataSave() {
    userData->saveUnsavedFiles();
    // The result is remembered, so that appDataSave can try the user file again before its own.
    userDataUnsaved = !SaveFile::user().write(userData.get());
    return !userDataUnsaved;
}

bool DataManager::appDataSave() {
    const SaveFile file = SaveFile::app();
    // Without changes the file is left alone, unless it does not exist yet.
    if (!appData->isCoderNeed() && files::exists(file.path)) return true;
    // The app file says that the player has been migrated and the orders granted, so it never gets ahead of the user
    // file.
    if (isUserDataUnsaved() && !userDataSave()) return false;
    if (!file.write(appData.get())) return false;
    appData->markSaved();
    // Only now does the app file hold these purchases. After a failure above they stay listed for
    // the next start.
    userData->getPayData()->getRecentOrders().clear();
    return true;
}

}  // namespace game
