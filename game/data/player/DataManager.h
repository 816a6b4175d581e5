#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace game {

class AppData;
class AppInfo;
class AppPurchase;
class AppSettings;
class UserData;

/// Owns everything that the game remembers between runs. The first use reads the files, falling back on their
/// backups, and migrates what an older version left. No record that it hands out is ever null or replaced.
///
/// A save answers whether the file was written. A failure is logged, leaves the old file whole and the record unsaved,
/// so callers need not look.
class DataManager : public Ref {
public:
    static DataManager* sharedInstance();
    static UserData* currentUser();
    static AppData* sharedAppData();
    static AppInfo* sharedAppInfo();
    static AppSettings* sharedAppSettings();
    static AppPurchase* sharedAppPurchase();

    /// These three do nothing while the files have not been read.
    static void saveDataManager();
    static void saveUserData();
    static void saveAppData();

    DataManager();

    UserData* getUserData() const { return userData; }
    AppData* getAppData() const { return appData; }

    bool save();
    /// Rewrites the user file, after any level or room file whose last write failed.
    bool userDataSave();
    /// Writes the app file if a section changed or the file is missing.
    bool appDataSave();
    /// Whether the last attempt to write the user file failed.
    bool isUserDataUnsaved() const { return userDataUnsaved; }

private:
    void migrate();

    RefPtr<UserData> userData;
    RefPtr<AppData> appData;
    bool userDataUnsaved = false;
};

}  // namespace game
