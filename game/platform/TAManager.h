#pragma once

#include "game/platform/ABTestTypes.h"
#include "game/platform/TAEvents.h"
#include "vantrel2d/service/VLLanguageType.h"

namespace game {

/// Sends events to the host's analytics. A null event sends nothing.
class TAManager {
public:
    static void appLaunch(bool firstRun, VLLanguageType language, int unlockLevel, int coins);
    static void pay(const TAEventPay* event);
    static void levelEnd(const TAEventLevel* event, int coins, int unlockLevel);
    static void videoAdCompleted(const TAEventVideoAd* event);
    static void coinsChanged(const TAEventCoins* event);
    /// These two send nothing for a player who is in no group.
    static void abTestStart(ABTestTag tag);
    static void abTestLevel(ABTestLevel level);
};

}  // namespace game
