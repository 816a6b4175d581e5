#pragma once

#include <string>
#include <vector>

/// Everything that a host tells or asks the game's platform services, grouped by the Java class that does so.
/// Any thread may call these. Those that return nothing take effect on the main thread, in order, before the next
/// frame.
namespace game::hostcalls {

// Ads/AdManager. `platform` is the host's number for the network that served the ad.

void adVideoCompleted(int platform);
void adVideoDidCache(int platform);
void adVideoDidCacheFailed();
void adVideoDidShow(int platform);
void adVideoDidShowFailed(int platform);
void adVideoDidDismiss(int platform);
void adInterstitialDidCache(int platform);
void adInterstitialDidShow(int platform);
void adInterstitialDidDismiss(int platform);
void adANRRateDetected(int rate);
void adANRRateDetectedIronSource(int rate);
void adConsentDidCache();
void adConsentDidObtain();
void adConsentShowFailed();

// Ads/AdBanner

void adBannerDidGetHeight(float pixels);
void adBannerWillDisplay();
void adBannerWillDismiss();

// IAP/IAPManager

bool isConsumableProduct(const std::string& identifier);
void updateAllPricesSuccess(std::vector<std::string> identifiers, std::vector<std::string> prices);
void updateAllPricesFailed();
void purchaseCompleted(std::string identifier, std::string orderID, bool showAlert);
void purchaseCompletedQuantity(std::string identifier, std::string orderID, int quantity, bool showAlert);
void purchaseCompletedMutiProducts(std::vector<std::string> identifiers, std::string orderID, int quantity,
                                   bool showAlert);
void purchaseFailed(std::string identifier, int errorCode);
void purchasePending();

// Analysis/Firebase/FirebaseConfig

void firebaseConfigUpdateCompleted(bool success);

// Analysis/ThinkingAnalytics/TAConstant

int getChannel();

// Analysis/Umeng/UmengManager

std::string getLevelExitID();

// Global/GlobalConfig

int gameTarget();
std::string umengKey();
std::string taAppID();
std::string taServerUrl();
std::string admobAppID();
std::string admobInterstitialID();
std::string admobVideoID();
std::string admobVideoIDHigh();
std::string admobVideoIDExtra();
std::string admobBannerID();
std::string adIronSourceAppKey();

}  // namespace game::hostcalls
