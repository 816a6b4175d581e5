#pragma once

#include <cstdint>
#include <string>

#include "game/Prelude.h"
#include "game/platform/AdTypes.h"
#include "game/platform/PlatformEvents.h"

namespace vantrel2d {
class VLVersion;
}

namespace game {

// What holds while the remote configuration says nothing.
inline constexpr int kMaxTimesForVideoCoinsPerDay = 5;
inline constexpr int kMaxTimesForVideoLivesPerDay = 10;
inline constexpr int kMaxTimesForVideoPreBoosterPerDayForNormalUser = 20;
inline constexpr int kMaxTimesForVideoPlayOnPerDay = 10;
inline constexpr int kMaxTimesForVideoRoulettePerDay = 5;
inline constexpr int kMaxTimesForVideoPigPerDay = 2;
inline constexpr int kCoolTimeForVideoRoulette = 300;
inline constexpr int kInterstitialADBeginCountLevel = 41;
inline constexpr int kInterstitialADBeginCountLevel2 = 145;
inline constexpr int kInterstitialADBeginCountLevel3 = 251;
inline constexpr int kInterstitialADWinAdd1 = 35;
inline constexpr int kInterstitialADWinAdd2 = 40;
inline constexpr int kInterstitialADWinAdd3 = 50;
inline constexpr int kInterstitialADFailAdd1 = 20;
inline constexpr int kInterstitialADFailAdd2 = 25;
inline constexpr int kInterstitialADFailAdd3 = 50;

/// Starts the host's analytics and remote configuration.
class FirebaseManager {
public:
    static void init();
};

/// The switches that are tuned from afar. The host's answers are kept until its next update.
class FirebaseConfig {
public:
    /// Asks the host to fetch new values; an event says when it has finished.
    static void updateConfig();
    /// A failed update counts as a finished one.
    static void callbackUpdateCompleted(bool success);

    static bool hasConfigForKey(const std::string& name);
    static std::string getStringForKey(const std::string& name);
    static bool getBoolForKey(const std::string& name);
    static std::int64_t getLongForKey(const std::string& name);
    static int getIntForKey(const std::string& name);
    static double getDoubleForKey(const std::string& name);
    static float getFloatForKey(const std::string& name);

    /// Null while none is announced.
    static VLVersion* getLatestVersion();
    /// With `strict`, only a higher major or minor number counts.
    static bool isNewVersionAvailable(bool strict);

    static AdMediation getAdMediation();
    /// Whether the mediation setting has arrived, or is known to be absent.
    static bool didUpdateAdMediationConfig();
    static AdMediationANR getAdMediationANR();
    static int getAdANRUserCoolTimeHours();
    static bool getAdMediationFill();
    static bool isAdConsentDisabled();
    static bool isLowValueCountry();
    static bool isNewPlayOn();

    // The rewarded videos allowed per day, and the seconds between two spins.

    static int getVideoCoinCount();
    static int getVideoLifeCount();
    static int getVideoPreboosterCount();
    static int getVideoPlayOnCount();
    static int getVideoPigCount();
    static int getVideoRouletteCount();
    static int getVideoRouletteCooltime();

    // Interstitials come in three stages: the level at which each begins, and what a win or a loss adds to the counter.

    static int getInterstitialBeginLevel1();
    static int getInterstitialBeginLevel2();
    static int getInterstitialBeginLevel3();
    static int getInterstitialSuccessAdd1();
    static int getInterstitialSuccessAdd2();
    static int getInterstitialSuccessAdd3();
    static int getInterstitialFailAdd1();
    static int getInterstitialFailAdd2();
    static int getInterstitialFailAdd3();
};

}  // namespace game
