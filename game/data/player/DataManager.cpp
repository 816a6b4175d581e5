#include "game/data/player/DataManager.h"

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/AppData.h"
#include "game/data/player/SaveFile.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"

namespace game {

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
    migrate();
}

void DataManager::migrate() {
    AppInfo* info = appData->getAppInfo();
    const VLVersion previous(info->localAppVersionStr());
    if (!info->updateVersion()) return;

    if (previous.isSmallerThan(kVersionWithVideoGate)) userData->getVideoData()->setIsOldUserBefore1_31_0(true);
    if (previous.isSmallerThan(kVersionWithTwoPlans)) {
        userData->getABTestData()->resetABTestLevel(ABTestLevel::Legacy);
        userData->setNeedResetPropUnlocked(true);
    }
    // The new version number says that the player has been migrated, so it must not reach the disk first.
    if (userDataSave()) appDataSave();
}

bool DataManager::save() {
    const bool userSaved = userDataSave();
    return appDataSave() && userSaved;
}

bool DataManager::userDataSave() {
    userData->saveUnsavedFiles();
    userDataUnsaved = !SaveFile::user().write(userData.get());
    return !userDataUnsaved;
}

bool DataManager::appDataSave() {
    const SaveFile file = SaveFile::app();
    if (!appData->isCoderNeed() && files::exists(file.path)) return true;
    if (!file.write(appData.get())) return false;
    appData->markSaved();
    return true;
}

}  // namespace game
