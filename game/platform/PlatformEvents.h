#pragma once

namespace game {

// The events that the host's answers become. All are posted on the main thread, between frames.

// These carry the serving network as a VLNumber, except for the failure to load.
inline constexpr const char* kAdVideoCallbackEventCompleted = "kAdVideoCallbackEventCompleted";
inline constexpr const char* kAdVideoCallbackEventDidCache = "kAdVideoCallbackEventDidCache";
inline constexpr const char* kAdVideoCallbackEventDidCacheFailed = "kAdVideoCallbackEventDidCacheFailed";
inline constexpr const char* kAdVideoCallbackEventDidShow = "kAdVideoCallbackEventDidShow";
inline constexpr const char* kAdVideoCallbackEventDidShowFailed = "kAdVideoCallbackEventDidShowFailed";
inline constexpr const char* kAdVideoCallbackEventDidDismiss = "kAdVideoCallbackEventDidDismiss";
inline constexpr const char* kAdInterstitialCallbackEventDidCache = "kAdInterstitialCallbackEventDidCache";
inline constexpr const char* kAdInterstitialCallbackEventDidShow = "kAdInterstitialCallbackEventDidShow";
inline constexpr const char* kAdInterstitialCallbackEventDidDismiss = "kAdInterstitialCallbackEventDidDismiss";

inline constexpr const char* kAdConsentCallbackEventDidCache = "kAdConsentCallbackEventDidCache";
inline constexpr const char* kAdConsentCallbackEventDidObtain = "kAdConsentCallbackEventDidObtain";
inline constexpr const char* kAdConsentCallbackEventShowFailed = "kAdConsentCallbackEventShowFailed";
inline constexpr const char* kAdBannerCallbackEventWillDisplay = "kAdBannerCallbackEventWillDisplay";
inline constexpr const char* kAdBannerCallbackEventWillDismiss = "kAdBannerCallbackEventWillDismiss";

inline constexpr const char* kFirebaseConfigCallbackEventDidUpdate = "kFirebaseConfigCallbackEventDidUpdate";

inline constexpr const char* kIAPCallbackEventUpdateAllPricesCompleted = "kIAPCallbackEventUpdateAllPricesCompleted";
inline constexpr const char* kIAPCallbackEventUpdateAllPricesFailed = "kIAPCallbackEventUpdateAllPricesFailed";
/// Carries the IAPTransaction, whose goods have been granted and saved.
inline constexpr const char* kIAPCallbackEventPurchaseCompleted = "kIAPCallbackEventPurchaseCompleted";
/// Carries the IAPProduct, if it is known. Only a purchase that the player cancelled posts it.
inline constexpr const char* kIAPCallbackEventPurchaseFailed = "kIAPCallbackEventPurchaseFailed";
inline constexpr const char* kIAPCallbackEventPurchaseDeferred = "kIAPCallbackEventPurchaseDeferred";
inline constexpr const char* kIAPCallbackEventRestorePurchaseCompleted = "kIAPCallbackEventRestorePurchaseCompleted";
inline constexpr const char* kIAPCallbackEventRestorePurchaseFailed = "kIAPCallbackEventRestorePurchaseFailed";

}  // namespace game
