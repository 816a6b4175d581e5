// The natives that the Java side calls, from any of its threads. Each only converts and passes on.

#include "engine/core/MainThread.h"
#include "game/app/SoundEngine.h"
#include "game/platform/HostCalls.h"
#include "host/jni/Conversions.h"
#include "vantrel2d/service/HostCalls.h"

using namespace game::hostcalls;
using namespace host::jni;
using namespace vantrel2d::hostcalls;

// Declares one static native under the symbol by which the Java machine finds it:
// Ads_AdManager_jniAdVideoDidCache serves the method jniAdVideoDidCache of the class
// Ads/AdManager. The name must therefore match the Java declaration letter for letter, or the
// first call throws UnsatisfiedLinkError. The parameters follow the class, and __VA_OPT__ leaves
// out the comma when there are none. The bodies can use env, which the macro names for them; those
// that convert nothing leave it unused.
#define NATIVE(Result, name, ...) \
    extern "C" JNIEXPORT Result JNICALL Java_##name([[maybe_unused]] JNIEnv* env, jclass __VA_OPT__(, ) __VA_ARGS__)

// Advertising

NATIVE(void, Ads_AdManager_jniAdVideoCompleted, jint platform) { adVideoCompleted(platform); }
// The platform number goes through unread here and in the natives below that take one, so its
// meaning is a matter between the Java side and the handler.
NATIVE(void, Ads_AdManager_jniAdVideoDidCache, jint platform) { adVideoDidCache(platform); }
NATIVE(void, Ads_AdManager_jniAdVideoDidShow, jint platform) { adVideoDidShow(platform); }
NATIVE(void, Ads_AdManager_jniAdVideoDidShowFailed, jint platform) { adVideoDidShowFailed(platform); }
NATIVE(void, Ads_AdManager_jniAdVideoDidDismiss, jint platform) { adVideoDidDismiss(platform); }
NATIVE(void, Ads_AdManager_jniAdInterstitialDidCache, jint platform) { adInterstitialDidCache(platform); }
NATIVE(void, Ads_AdManager_jniAdInterstitialDidShow, jint platform) { adInterstitialDidShow(platform); }
NATIVE(void, Ads_AdManager_jniAdInterstitialDidDismiss, jint platform) { adInterstitialDidDismiss(platform); }
NATIVE(void, Ads_AdManager_jniAdANRRateDetected, jint rate) { adANRRateDetected(rate); }
NATIVE(void, Ads_AdManager_jniAdANRRateDetectedIronSource, jint rate) { adANRRateDetectedIronSource(rate); }
NATIVE(void, Ads_AdManager_jniAdVideoDidCacheFailed) { adVideoDidCacheFailed(); }
NATIVE(void, Ads_AdManager_jniAdConsentDidCache) { adConsentDidCache(); }
NATIVE(void, Ads_AdManager_jniAdConsentDidObtain) { adConsentDidObtain(); }
NATIVE(void, Ads_AdManager_jniAdConsentShowFailed) { adConsentShowFailed(); }
// The height is handed on in the pixels that Java gives, with no scaling on the way.
NATIVE(void, Ads_AdBanner_jniAdBannerDidGetHeight, jfloat pixels) { adBannerDidGetHeight(pixels); }
NATIVE(void, Ads_AdBanner_jniAdBannerWillDisplay) { adBannerWillDisplay(); }
NATIVE(void, Ads_AdBanner_jniAdBannerWillDismiss) { adBannerWillDismiss(); }

// Purchases

NATIVE(jboolean, IAP_IAPManager_jniIsConsumableProduct, jstring product) {
    // The text is copied into a C++ string first, so the handler never holds a Java reference. A
    // null product arrives as an empty string.
    return isConsumableProduct(fromJava(env, product));
}
NATIVE(void, IAP_IAPManager_jniUpdateAllPricesSuccess, jobjectArray products, jobjectArray prices) {
    // The two arrays are converted one by one and keep their order. A null array becomes an empty
    // list, and a null element an empty string that still holds its place, so the indices do not
    // shift.
    updateAllPricesSuccess(fromJava(env, products), fromJava(env, prices));
}
NATIVE(void, IAP_IAPManager_jniUpdateAllPricesFailed) { updateAllPricesFailed(); }
NATIVE(void, IAP_IAPManager_jniPurchaseCompleted, jstring product, jstring order, jboolean alert) {
    purchaseCompleted(fromJava(env, product), fromJava(env, order), alert);
}
NATIVE(void, IAP_IAPManager_jniPurchaseCompletedQuantity, jstring product, jstring order, jint quantity,
       jboolean alert) {
    purchaseCompletedQuantity(fromJava(env, product), fromJava(env, order), quantity, alert);
}
// The spelling of the name is part of the exported symbol, so it can change only together with the
// Java method. An array as the first argument picks the fromJava that gives a list.
NATIVE(void, IAP_IAPManager_jniPurchaseCompletedMutiProducts, jobjectArray products, jstring order, jint quantity,
       jboolean alert) {
    purchaseCompletedMutiProducts(fromJava(env, products), fromJava(env, order), quantity, alert);
}
NATIVE(void, IAP_IAPManager_jniPurchaseFailed, jstring product, jint error) {
    purchaseFailed(fromJava(env, product), error);
}
NATIVE(void, IAP_IAPManager_jniPurchasePending) { purchasePending(); }

// Analytics and remote configuration

NATIVE(void, Analysis_Firebase_FirebaseConfig_jniFirebaseConfigUpdateCompleted, jboolean success) {
    firebaseConfigUpdateCompleted(success);
}
NATIVE(jint, Analysis_ThinkingAnalytics_TAConstant_jniGetChannel) { return getChannel(); }
// The result is a new local reference, which the Java machine releases after the native has
// returned it, so nothing has to be freed here or in the other natives that answer with text.
NATIVE(jstring, Analysis_Umeng_UmengManager_getLevelExitID) { return toJava(env, getLevelExitID()); }

// Identifiers of the outside services

NATIVE(jint, Global_GlobalConfig_jniGameTarget) { return gameTarget(); }
NATIVE(jstring, Global_GlobalConfig_jniUmengKey) { return toJava(env, umengKey()); }
NATIVE(jstring, Global_GlobalConfig_jniTAAppID) { return toJava(env, taAppID()); }
NATIVE(jstring, Global_GlobalConfig_jniTAServerUrl) { return toJava(env, taServerUrl()); }
NATIVE(jstring, Global_GlobalConfig_jniAdmobAppID) { return toJava(env, admobAppID()); }
NATIVE(jstring, Global_GlobalConfig_jniAdmobInterstitialID) { return toJava(env, admobInterstitialID()); }
NATIVE(jstring, Global_GlobalConfig_jniAdmobVideoID) { return toJava(env, admobVideoID()); }
NATIVE(jstring, Global_GlobalConfig_jniAdmobVideoIDHigh) { return toJava(env, admobVideoIDHigh()); }
NATIVE(jstring, Global_GlobalConfig_jniAdmobVideoIDExtra) { return toJava(env, admobVideoIDExtra()); }
NATIVE(jstring, Global_GlobalConfig_jniAdmobBannerID) { return toJava(env, admobBannerID()); }
NATIVE(jstring, Global_GlobalConfig_jniAdIronSourceAppKey) { return toJava(env, adIronSourceAppKey()); }

// Sound

NATIVE(void, Sound_SoundEngine_jniResignActive) { engine::postToMainThread(game::SoundEngine::appResignActive); }
NATIVE(void, Sound_SoundEngine_jniResumeActvie) { engine::postToMainThread(game::SoundEngine::appResumeActvie); }

// The framework

NATIVE(jstring, Vantrel2D_Localization_VLLocalizedString_jniGetLocalizedString, jstring key, jstring table) {
    // Two conversions in and one out. A null key or table is looked up as an empty string.
    return toJava(env, getLocalizedString(fromJava(env, key), fromJava(env, table)));
}
NATIVE(void, Vantrel2D_Utility_VLSystemAlertHelper_jniAlertCallback, jint alert, jint button) {
    alertCallback(alert, button);
}
NATIVE(void, Vantrel2D_Utility_VLAppHelper_jniExitGame) { exitGame(); }
