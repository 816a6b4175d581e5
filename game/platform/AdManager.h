#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/platform/AdTypes.h"
#include "game/platform/PlatformEvents.h"

namespace game {

/// Decides whether ads may be asked for, and asks the host. The outcomes arrive as events.
///
/// The `flag` of three operations is the host's to interpret; the game always passes true.
class AdManager {
public:
    /// Chooses the mediation and starts it, once per run. Preparing or showing an ad does so too.
    static void init();
    static bool isInited();
    static bool isAdDisabled();
    /// Whether the mediation in use makes this device hang too often to be asked for ads.
    static bool isAdDisabledForANR();
    static void adANRRateDetected(AdUserANRRate rate);
    static void adANRRateDetectedIronSource(AdUserANRRate rate);

    /// A player who has bought anything sees no interstitials.
    static void prepareInterstitial();
    static bool showInterstitial(bool flag = true);

    static void prepareAdVideo();
    static bool isLoadingAdVideo();
    static bool isAdVideoCached(bool flag = true);
    static bool showAdVideo(bool flag = true);

    // Consent to personalised ads

    static bool isSupportUMPConsent();
    static bool isUMPConsentRequiredAndReady();
    static bool isUMPConsentObtainedAndAccepted();
    static bool isUMPConsentObtainedAndRejected();
    static bool isUMPConsentRejectedAndReadyAgain();
    static bool isUMPConsentOptionsRequired();
    static void showUMPConsentAlert();
    static void showUMPConsentOptionsAlert();
    static void forceAllAdsIncludeConsent(bool include);
    /// This platform has no tracking permission to ask for.
    static void requestATT() {}

    // Aids for testing the ad layer on a device

    static void enableConsentTestAndAddTestDevice(const std::string& deviceID);
    static void enableConsentTestClearConsentInfo();
    static void showIronSourceTestSuite();
};

/// The banner ad at the edge of the screen.
class AdBanner {
public:
    static void showBanner();
    static void dismissBanner();
    static bool isBannerDisplaying();
    /// In design units; 0 while there is no banner.
    static float getAdHeight();
    static void setAdHeightInternal(float height);
};

/// A handle on an object that waits for a video; it does not keep the object alive.
class AdVideoListener : public Ref {
public:
    explicit AdVideoListener(Ref* listener) : listener(listener) {}

    Ref* getListenerRef() const { return listener; }

private:
    Ref* listener;
};

}  // namespace game
