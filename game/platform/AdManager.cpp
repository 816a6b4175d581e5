/*
 * Stands between the game and the host's ad layer, and holds back requests when the mediation in
 * use has a bad rate of hangs. The first request to prepare or show an interstitial or a video
 * runs init, which picks a mediation from the remote configuration and the rates stored in
 * AppInfo, and starts the host with it. Later requests check the stored rate again, so a bad
 * report in the middle of a run takes effect at once. Consent and banner calls go to the host
 * without starting the ad layer.
 */
#include "game/platform/AdManager.h"

#include <optional>

#include "engine/bridge/Bridge.h"
#include "engine/core/Singleton.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/platform/FirebaseConfig.h"

namespace game {

namespace {

constexpr const char* kAdClass = "Ads/AdManager";
constexpr const char* kBannerClass = "Ads/AdBanner";

struct AdState {
    // Set on the first init, even when the run goes without ads.
    bool isInited = false;
    AdMediation mediation = AdMediation::None;
    float bannerHeight = 0;
};

AdState& state() { return singleton<AdState>(); }

// The last argument is a JNI signature and must match the Java method: "()Z" takes nothing and
// returns a boolean, "(ZZ)Z" takes two booleans.
bool ask(const char* method) { return callJava<bool>(kAdClass, method, "()Z"); }
void tell(const char* method) { callJava(kAdClass, method, "()V"); }

bool isMuted() { return !DataManager::sharedAppSettings()->getIsBackgroundSoundOn(); }
bool isAdRemoved() { return DataManager::sharedAppInfo()->isAdRemoved(); }

AdUserANRRate rateOf(AdMediation mediation) {
    const AppInfo* info = DataManager::sharedAppInfo();
    // The general rate serves for whatever is not IronSource.
    return mediation == AdMediation::IronSource ? info->getUserANRRateIronSource() : info->getUserANRRate();
}

/// Whether the mediation was found bad too recently to be given another chance.
bool isCoolingDown(AdMediation mediation) {
    if (rateOf(mediation) != AdUserANRRate::Bad) return false;
    const AppInfo* info = DataManager::sharedAppInfo();
    const double detected = mediation == AdMediation::IronSource ? info->getUserANRDetectedTimeIronSource()
                                                                 : info->getUserANRDetectedTime();
    // Both times are in seconds. With a cooling time of 72 hours, a mediation found bad 30 hours
    // ago is still cooling down, and one found bad 72 hours ago no longer is.
    return (currentTime() - detected) / kSecondsPerHour < FirebaseConfig::getAdANRUserCoolTimeHours();
}

/// The mediation to start in place of the preferred one, or none when this run is to go without ads.
std::optional<AdMediation> healthyMediation(AdMediation preferred) {
    if (rateOf(preferred) != AdUserANRRate::Bad) return preferred;
    switch (FirebaseConfig::getAdMediationANR()) {
        case AdMediationANR::Ignore: return preferred;
        // Taken without a look at IronSource's own rate.
        case AdMediationANR::UseIronSource: return AdMediation::IronSource;
        case AdMediationANR::DisableAds: return std::nullopt;
        case AdMediationANR::CoolDown: break;
    }
    const AdMediation other = preferred == AdMediation::Admob ? AdMediation::IronSource : AdMediation::Admob;
    // The preferred one is tried first, so it returns as soon as its time is over. The other is
    // taken at once if its rate is not bad. If both were found bad 10 hours ago and the cooling
    // time is 72, neither is left.
    for (const AdMediation candidate : {preferred, other}) {
        if (!isCoolingDown(candidate)) return candidate;
    }
    return std::nullopt;
}

/// Starts the ad layer if need be, and answers whether it may be asked for an ad.
bool readyForRequests() {
    // Must come before the check, which answers false as long as no mediation is set.
    AdManager::init();
    return !AdManager::isAdDisabledForANR();
}

// The app may be about to hang and be killed, and the next start must know why.
void saveIfBad(AdUserANRRate rate) {
    if (rate == AdUserANRRate::Bad) DataManager::saveDataManager();
}

}  // namespace

void AdManager::init() {
    if (isInited()) return;
    // Set before the host is called, so that a call coming back here during the start returns at
    // once.
    state().isInited = true;

    const bool consentDisabled = FirebaseConfig::isAdConsentDisabled();
    const bool canAskConsent = consentDisabled || isSupportUMPConsent();
    // The host is asked about consent before staticInit, and not at all if consent is disabled.
    // Where consent is neither disabled nor supported, IronSource is preferred whatever the
    // configuration says.
    const AdMediation preferred = canAskConsent ? FirebaseConfig::getAdMediation() : AdMediation::IronSource;
    const std::optional<AdMediation> chosen = healthyMediation(preferred);
    // The preferred mediation is recorded even if none was chosen. Its bad rate then makes
    // isAdDisabledForANR answer true, which keeps requests from a host that was not started; with
    // None left here they would go through.
    state().mediation = chosen.value_or(preferred);
    if (!chosen) return;

    const AdMediationFill fill = FirebaseConfig::getAdMediationFill() ? AdMediationFill::On : AdMediationFill::Off;
    // The order is fixed by the signature: mediation, its own rate, fill, and whether consent is
    // disabled.
    callJava(kAdClass, "staticInit", "(IIIZ)V", static_cast<int>(*chosen), static_cast<int>(rateOf(*chosen)),
             static_cast<int>(fill), consentDisabled);
}

bool AdManager::isInited() { return state().isInited; }
bool AdManager::isAdDisabled() { return isAdDisabledForANR() || ask("isAdDisable"); }

bool AdManager::isAdDisabledForANR() {
    const AdMediation mediation = state().mediation;
    return mediation != AdMediation::None && rateOf(mediation) == AdUserANRRate::Bad &&
           FirebaseConfig::getAdMediationANR() != AdMediationANR::Ignore;
}

void AdManager::adANRRateDetected(AdUserANRRate rate) {
    DataManager::sharedAppInfo()->detectedUserANRRate(rate);
    saveIfBad(rate);
}

void AdManager::adANRRateDetectedIronSource(AdUserANRRate rate) {
    DataManager::sharedAppInfo()->detectedUserANRRateIronSource(rate);
    saveIfBad(rate);
}

void AdManager::prepareInterstitial() {
    // The purchase is checked first, so preparing an interstitial does not start the ad layer for
    // a player without ads.
    if (!isAdRemoved() && readyForRequests()) callJava(kAdClass, "staticPrepareInterstitial", "(Z)V", isMuted());
}

bool AdManager::showInterstitial(bool flag) {
    return !isAdRemoved() && readyForRequests() &&
           callJava<bool>(kAdClass, "staticShowInterstitial", "(ZZ)Z", isMuted(), flag);
}

void AdManager::prepareAdVideo() {
    // Videos do not depend on isAdRemoved, so a player who has bought something can still watch
    // them.
    if (readyForRequests()) callJava(kAdClass, "staticPrepareAdVideo", "(Z)V", isMuted());
}

// Unlike preparing or showing a video, the two queries do not start the ad layer.
bool AdManager::isLoadingAdVideo() { return !isAdDisabledForANR() && ask("staticIsLoadingAdVideo"); }

bool AdManager::isAdVideoCached(bool flag) {
    return !isAdDisabledForANR() && callJava<bool>(kAdClass, "staticIsAdVideoCached", "(Z)Z", flag);
}

bool AdManager::showAdVideo(bool flag) {
    return readyForRequests() && callJava<bool>(kAdClass, "staticShowAdVideo", "(ZZ)Z", isMuted(), flag);
}

bool AdManager::isSupportUMPConsent() { return ask("staticIsSupportAdConsent"); }
bool AdManager::isUMPConsentRequiredAndReady() { return ask("staticIsConsentRequiredAndReady"); }
bool AdManager::isUMPConsentObtainedAndAccepted() { return ask("staticIsConsentObtainedAndAccepted"); }
bool AdManager::isUMPConsentObtainedAndRejected() { return ask("staticIsConsentObtainedAndRejected"); }
bool AdManager::isUMPConsentRejectedAndReadyAgain() { return ask("staticIsConsentRejectedAndReadyAgain"); }
bool AdManager::isUMPConsentOptionsRequired() { return ask("staticIsConsentOptionsRequired"); }
void AdManager::showUMPConsentAlert() { tell("staticShowConsentAlert"); }
void AdManager::showUMPConsentOptionsAlert() { tell("staticShowConsentOptionsAlert"); }

void AdManager::forceAllAdsIncludeConsent(bool include) {
    callJava(kAdClass, "staticForceAllAdsIncludeConsent", "(Z)V", include);
}

void AdManager::enableConsentTestAndAddTestDevice(const std::string& deviceID) {
    callJava(kAdClass, "staticEnableConsentTestAndAddTestDevice", "(Ljava/lang/String;)V", deviceID);
}

void AdManager::enableConsentTestClearConsentInfo() { tell("staticEnableConsentTestClearConsentInfo"); }
void AdManager::showIronSourceTestSuite() { tell("staticShowIronSourceTestSuite"); }

void AdBanner::showBanner() {
    if (!isAdRemoved()) callJava(kBannerClass, "staticShowBanner", "()V");
}

void AdBanner::dismissBanner() { callJava(kBannerClass, "staticDismissBanner", "()V"); }
bool AdBanner::isBannerDisplaying() { return callJava<bool>(kBannerClass, "staticIsBannerDisplaying", "()Z"); }
// The height outlives the banner it was measured for, so the host is asked each time whether one
// is displayed.
float AdBanner::getAdHeight() { return isBannerDisplaying() ? state().bannerHeight : 0; }
void AdBanner::setAdHeightInternal(float height) { state().bannerHeight = height; }

}  // namespace game
