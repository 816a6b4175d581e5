/*
 * Turns the host's ad reports into events for the rest of the game. Reports that also change the
 * player's AppInfo write it before posting, so a listener finds the new state in place. The
 * banner's height takes another way: it is converted to design units and left with AdBanner, to be
 * read on demand.
 */
#include "game/platform/AdCallbacks.h"

#include <algorithm>

#include "engine/render/Display.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/platform/AdManager.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/value/VLNumber.h"

namespace game {

namespace {

void post(const char* event) { VLEventCenter::sharedInstance()->postEvent(event); }

template <class Platform>
void post(const char* event, Platform platform) {
    // The platform enums name no values, so the host's number travels through unchanged, boxed as
    // the event's argument.
    VLEventCenter::sharedInstance()->postEvent(event, make<VLNumber>(static_cast<int>(platform)));
}

}  // namespace

void AdVideoCallback::adVideoCompleted(AdVideoPlatform platform) { post(kAdVideoCallbackEventCompleted, platform); }

void AdVideoCallback::adVideoDidCache(AdVideoPlatform platform) {
    DataManager::sharedAppInfo()->setIsAdSuccessCached(true);
    post(kAdVideoCallbackEventDidCache, platform);
}

// No network is named here, so listeners get no number with this event.
void AdVideoCallback::adVideoDidCacheFailed() { post(kAdVideoCallbackEventDidCacheFailed); }
void AdVideoCallback::adVideoDidShow(AdVideoPlatform platform) { post(kAdVideoCallbackEventDidShow, platform); }
void AdVideoCallback::adVideoDidDismiss(AdVideoPlatform platform) { post(kAdVideoCallbackEventDidDismiss, platform); }

void AdVideoCallback::adVideoDidShowFailed(AdVideoPlatform platform) {
    post(kAdVideoCallbackEventDidShowFailed, platform);
}

void AdInterstitialCallback::adInterstitialDidCache(AdInterstitialPlatform platform) {
    post(kAdInterstitialCallbackEventDidCache, platform);
}

void AdInterstitialCallback::adInterstitialDidShow(AdInterstitialPlatform platform) {
    post(kAdInterstitialCallbackEventDidShow, platform);
}

void AdInterstitialCallback::adInterstitialDidDismiss(AdInterstitialPlatform platform) {
    post(kAdInterstitialCallbackEventDidDismiss, platform);
}

void AdConsentCallback::adConsentDidCache() {
    // A cached consent form sets the same flag as a cached video.
    DataManager::sharedAppInfo()->setIsAdSuccessCached(true);
    post(kAdConsentCallbackEventDidCache);
}

void AdConsentCallback::adConsentDidObtain() {
    DataManager::sharedAppInfo()->didUMPConsentObtain();
    post(kAdConsentCallbackEventDidObtain);
}

void AdConsentCallback::adConsentShowFailed() { post(kAdConsentCallbackEventShowFailed); }

void AdBannerCallback::adBannerDidGetHeight(float pixels) {
    // What counts is how far the banner reaches into the picture, past any black bar below it.
    const Size frame = display().getFrameSize();
    const Size design = display().getDesignSize();
    // The picture is scaled to fit and centred, so the bars share the spare height equally. A
    // frame of 1080 x 2400 with a design of 720 x 1280 gives scale 1.5 and a bar of 240 pixels; a
    // banner of 300 pixels then covers (300 - 240) / 1.5 = 40 units. One of 150 stays within the
    // bar and counts as 0.
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const float bar = (frame.height - design.height * scale) / 2;
    AdBanner::setAdHeightInternal(std::max((pixels - bar) / scale, 0.0f));
}

void AdBannerCallback::adBannerWillDisplay() { post(kAdBannerCallbackEventWillDisplay); }
void AdBannerCallback::adBannerWillDismiss() { post(kAdBannerCallbackEventWillDismiss); }

}  // namespace game
