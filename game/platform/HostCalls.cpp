/*
 * Turns what the Java side reports or asks into calls on the game's ad, billing, configuration and
 * settings code. Reports are queued through `later`, or through `postToMainThread` directly, so
 * the host gets no result back from them. Questions are answered at once on the calling thread, so
 * what they read must not depend on the main thread's turn. The three forms of a completed
 * purchase narrow down to one, which hands the order to IAPManager_Android, where repeated orders
 * are caught.
 */
#include "game/platform/HostCalls.h"

#include <functional>
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/MainThread.h"
#include "game/platform/AdCallbacks.h"
#include "game/platform/AdManager.h"
#include "game/platform/FirebaseConfig.h"
#include "game/platform/IAPCallback.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPManager_Android.h"
#include "game/platform/UmengManager.h"
#include "vantrel2d/service/VLDeviceHelper.h"

namespace game::hostcalls {
namespace {

/// Which of the maker's games this is, as the Java side numbers them.
constexpr int kGameTarget = 2;

/// Queues a call for the main thread. The arguments must be plain values: counted objects belong to that thread.
template <class Function, class... Args>
void later(Function* function, Args... args) {
    // `bind_front` stores the arguments inside the queued call. By the time it runs, the caller's
    // own strings and vectors may be gone, so nothing here may be passed on as a reference or
    // pointer to them.
    postToMainThread(std::bind_front(function, std::move(args)...));
}

}  // namespace

// The host's number is wrapped as it comes, with no mapping here, so the values of AdVideoPlatform
// have to agree with the numbers used on the Java side. The same holds for the interstitial and
// ANR types below.
void adVideoCompleted(int platform) { later(AdVideoCallback::adVideoCompleted, AdVideoPlatform{platform}); }
void adVideoDidCache(int platform) { later(AdVideoCallback::adVideoDidCache, AdVideoPlatform{platform}); }
void adVideoDidCacheFailed() { later(AdVideoCallback::adVideoDidCacheFailed); }
void adVideoDidShow(int platform) { later(AdVideoCallback::adVideoDidShow, AdVideoPlatform{platform}); }
void adVideoDidShowFailed(int platform) { later(AdVideoCallback::adVideoDidShowFailed, AdVideoPlatform{platform}); }
void adVideoDidDismiss(int platform) { later(AdVideoCallback::adVideoDidDismiss, AdVideoPlatform{platform}); }

void adInterstitialDidCache(int platform) {
    later(AdInterstitialCallback::adInterstitialDidCache, AdInterstitialPlatform{platform});
}

void adInterstitialDidShow(int platform) {
    later(AdInterstitialCallback::adInterstitialDidShow, AdInterstitialPlatform{platform});
}

void adInterstitialDidDismiss(int platform) {
    later(AdInterstitialCallback::adInterstitialDidDismiss, AdInterstitialPlatform{platform});
}

void adANRRateDetected(int rate) { later(AdManager::adANRRateDetected, AdUserANRRate{rate}); }
void adANRRateDetectedIronSource(int rate) { later(AdManager::adANRRateDetectedIronSource, AdUserANRRate{rate}); }
void adConsentDidCache() { later(AdConsentCallback::adConsentDidCache); }
void adConsentDidObtain() { later(AdConsentCallback::adConsentDidObtain); }
void adConsentShowFailed() { later(AdConsentCallback::adConsentShowFailed); }

void adBannerDidGetHeight(float pixels) { later(AdBannerCallback::adBannerDidGetHeight, pixels); }
void adBannerWillDisplay() { later(AdBannerCallback::adBannerWillDisplay); }
void adBannerWillDismiss() { later(AdBannerCallback::adBannerWillDismiss); }

// Java waits for this answer, so it cannot be queued. The manager takes a lock for it and does not
// load the products, which is why an identifier asked about before loading counts as consumable.
bool isConsumableProduct(const std::string& identifier) {
    return IAPManager::sharedInstance()->isConsumableProduct(identifier);
}

void updateAllPricesSuccess(std::vector<std::string> identifiers, std::vector<std::string> prices) {
    later(IAPManager_Android::updateAllPricesSuccess, std::move(identifiers), std::move(prices));
}

void updateAllPricesFailed() { later(IAPCallback::updateAllPricesFailed); }

// A plain purchase is an order of one product with quantity 1: ("coins", "A7", true) ends up as
// ({"coins"}, "A7", 1, true). Every form thus passes the same check for repeated orders.
void purchaseCompleted(std::string identifier, std::string orderID, bool showAlert) {
    purchaseCompletedQuantity(std::move(identifier), std::move(orderID), 1, showAlert);
}

void purchaseCompletedQuantity(std::string identifier, std::string orderID, int quantity, bool showAlert) {
    purchaseCompletedMutiProducts({std::move(identifier)}, std::move(orderID), quantity, showAlert);
}

void purchaseCompletedMutiProducts(std::vector<std::string> identifiers, std::string orderID, int quantity,
                                   bool showAlert) {
    later(IAPManager_Android::purchaseCompleted, std::move(identifiers), std::move(orderID), quantity, showAlert);
}

void purchaseFailed(std::string identifier, int errorCode) {
    // The product is looked up inside the queued call, not before it. `getProduct` may load the
    // tables and returns a counted object, and both belong to the main thread; only the identifier
    // and the code travel across.
    postToMainThread([identifier = std::move(identifier), errorCode] {
        IAPCallback::purchaseFailed(IAPManager::sharedInstance()->getProduct(identifier), IAPErrorCode{errorCode});
    });
}

// The host names no product here, so the callback receives null.
void purchasePending() { later(IAPCallback::purchaseDeferred, nullptr); }

void firebaseConfigUpdateCompleted(bool success) { later(FirebaseConfig::callbackUpdateCompleted, success); }

int getChannel() { return static_cast<int>(VLDeviceHelper::getMarket()); }
std::string getLevelExitID() { return kUmengEventLevelExit; }

int gameTarget() { return kGameTarget; }
// These answers are build settings, returned by value so that the caller gets a string of its own.
std::string umengKey() { return settings::kUmengKey; }
std::string taAppID() { return settings::kTAAppID; }
std::string taServerUrl() { return settings::kTAServerUrl; }
std::string admobAppID() { return settings::kAdmobAppID; }
std::string admobInterstitialID() { return settings::kAdmobInterstitialID; }
std::string admobVideoID() { return settings::kAdmobVideoID; }
std::string admobVideoIDHigh() { return settings::kAdmobVideoIDHigh; }
std::string admobVideoIDExtra() { return settings::kAdmobVideoIDExtra; }
std::string admobBannerID() { return settings::kAdmobBannerID; }
std::string adIronSourceAppKey() { return settings::kAdIronSourceAppKey; }

}  // namespace game::hostcalls
