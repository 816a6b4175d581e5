#pragma once

#include "game/data/player/AppInfo.h"
#include "game/data/player/AppPurchase.h"
#include "game/data/player/AppSettings.h"

namespace game {

/// What belongs to the installation rather than to the player's progress.
class AppData : public TrackedRecord {
public:
    AppInfo* getAppInfo() { return &appInfo; }
    AppSettings* getAppSettings() { return &appSettings; }
    AppPurchase* getAppPurchase() { return &appPurchase; }

    bool isCoderNeed() const override;
    void markSaved() override;

private:
    void store(StoredFields& fields) override;

    AppInfo appInfo;
    AppSettings appSettings;
    AppPurchase appPurchase;
};

}  // namespace game
