#pragma once

#include "game/platform/AdTypes.h"

namespace game {

// The host's reports about ads, each turned into the event of the same name. Main thread only: see HostCalls.h.

class AdVideoCallback {
public:
    static void adVideoCompleted(AdVideoPlatform platform);
    static void adVideoDidCache(AdVideoPlatform platform);
    static void adVideoDidCacheFailed();
    static void adVideoDidShow(AdVideoPlatform platform);
    static void adVideoDidShowFailed(AdVideoPlatform platform);
    static void adVideoDidDismiss(AdVideoPlatform platform);
};

class AdInterstitialCallback {
public:
    static void adInterstitialDidCache(AdInterstitialPlatform platform);
    static void adInterstitialDidShow(AdInterstitialPlatform platform);
    static void adInterstitialDidDismiss(AdInterstitialPlatform platform);
};

class AdConsentCallback {
public:
    static void adConsentDidCache();
    static void adConsentDidObtain();
    static void adConsentShowFailed();
};

class AdBannerCallback {
public:
    /// Posts nothing: it converts the height from screen pixels and keeps it.
    static void adBannerDidGetHeight(float pixels);
    static void adBannerWillDisplay();
    static void adBannerWillDismiss();
};

}  // namespace game
