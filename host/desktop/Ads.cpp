/*
 * Answers the game's calls to the Java ad classes on the desktop, with prompt cards in place of
 * ads. The constructor registers a handler for each method, and results go back to the game
 * through the host calls. A video is loaded, shown, dismissed and then loaded again, and the
 * scripted answers decide how each step ends. Consent is read from a file once, after which the
 * copy in memory counts. Most handlers capture this object, so it has to live as long as they can
 * be called.
 */
#include "host/desktop/Ads.h"

#include "engine/io/Files.h"
#include "game/app/SoundEngine.h"
#include "game/platform/HostCalls.h"

namespace host {
namespace {

using namespace game::hostcalls;

constexpr int kNetwork = 1;
constexpr float kVideoSeconds = 3;
constexpr float kInterstitialSeconds = 2;
// These words are stored in the consent file. Any other text there, unless empty, counts neither
// as an open question nor as accepted or refused.
constexpr char kAccepted[] = "accepted";
constexpr char kRefused[] = "refused";

std::string consentPath() { return engine::files::writablePath() + "ad-consent.txt"; }

/// The game's music rests for as long as the card is up.
void showAd(Prompts& prompts, Prompt card) {
    game::SoundEngine::sharedInstance()->adDidShow();
    // The card's own handler is moved into the capture before the wrapper takes its place. On an
    // answer the sound engine is told first, then that handler runs.
    card.onAnswer = [finish = std::move(card.onAnswer)](int button) {
        game::SoundEngine::sharedInstance()->adDidDismiss();
        finish(button);
    };
    prompts.show(std::move(card));
}

}  // namespace

// A consent file that cannot be read gives the empty text, which means that no choice has been
// made.
Ads::Ads(JavaClasses& classes, Prompts& prompts, const Answers& answers)
    : prompts(prompts), answers(answers), consent(engine::files::read(consentPath()).value_or("")) {
    JavaClass& manager = classes["Ads/AdManager"];
    manager.define("staticInit", [this] { loadVideo(); });
    manager.define("staticPrepareAdVideo", [this] { loadVideo(); });
    manager.define("staticIsAdVideoCached", [this] { return isVideoReady(); });
    manager.define("staticShowAdVideo", [this] { return showVideo(); });
    // Interstitials have no loaded state: one is reported as cached at once, and showing one does
    // not depend on this call.
    manager.define("staticPrepareInterstitial", [] { adInterstitialDidCache(kNetwork); });
    manager.define("staticShowInterstitial", [this] { return showInterstitial(); });
    manager.constant("staticIsLoadingAdVideo", false);
    manager.constant("isAdDisable", false);
    manager.constant("staticShowIronSourceTestSuite");
    defineConsent(manager);
    defineBanner(classes["Ads/AdBanner"]);
}

void Ads::defineConsent(JavaClass& manager) {
    manager.constant("staticIsSupportAdConsent", true);
    manager.constant("staticIsConsentOptionsRequired", true);
    manager.define("staticIsConsentRequiredAndReady", [this] { return consent.empty(); });
    manager.define("staticIsConsentObtainedAndAccepted", [this] { return consent == kAccepted; });
    // After a refusal both this and the next question are answered with true.
    manager.define("staticIsConsentObtainedAndRejected", [this] { return consent == kRefused; });
    manager.define("staticIsConsentRejectedAndReadyAgain", [this] { return consent == kRefused; });
    manager.define("staticShowConsentAlert", [this] { showConsentForm(); });
    manager.define("staticShowConsentOptionsAlert", [this] { showConsentForm(); });
    // Forgets the choice in memory alone; the file is not touched.
    manager.define("staticEnableConsentTestClearConsentInfo", [this] { consent.clear(); });
    manager.constant("staticEnableConsentTestAndAddTestDevice");
    manager.constant("staticForceAllAdsIncludeConsent");
}

void Ads::defineBanner(JavaClass& banner) {
    banner.define("staticIsBannerDisplaying", [this] { return bannerShown; });
    banner.define("staticShowBanner", [this] {
        // The exchange returns the former state, so showing a banner that is already up sends no
        // second notice. Dismissing works the same way.
        if (!std::exchange(bannerShown, true)) adBannerWillDisplay();
    });
    banner.define("staticDismissBanner", [this] {
        if (std::exchange(bannerShown, false)) adBannerWillDismiss();
    });
}

void Ads::loadVideo() {
    // A video that is ready is not announced again, however often the game asks for one.
    if (isVideoReady()) return;
    videoLoaded = answers.video != Answers::Video::Unavailable;
    videoLoaded ? adVideoDidCache(kNetwork) : adVideoDidCacheFailed();
}

bool Ads::showVideo() {
    if (!isVideoReady()) return false;
    // Returns before the video is used up, so it still counts as loaded and no host call follows.
    if (answers.video == Answers::Video::Silent) return true;

    // Has to be cleared before loadVideo runs again, which would otherwise return at its first
    // test.
    videoLoaded = false;
    if (answers.video == Answers::Video::Fail) {
        adVideoDidShowFailed(kNetwork);
        loadVideo();
        // The request itself was accepted; the game learns of the failure from the host call.
        return true;
    }
    // The outcome is fixed when the video starts, so changing the answers while the card is up has
    // no effect on it. The reward is reported before the dismissal, and the next video is loaded
    // last.
    const auto finish = [this, watched = answers.video == Answers::Video::Complete](int) {
        if (watched) adVideoCompleted(kNetwork);
        adVideoDidDismiss(kNetwork);
        loadVideo();
    };
    adVideoDidShow(kNetwork);
    showAd(prompts, {.title = hostText("video-title"),
                     .message = hostText("video-text"),
                     .seconds = kVideoSeconds,
                     .onAnswer = finish});
    return true;
}

bool Ads::showInterstitial() {
    adInterstitialDidShow(kNetwork);
    showAd(prompts, {.title = hostText("interstitial-title"),
                     .message = hostText("interstitial-text"),
                     .buttons = {hostText("close")},
                     .backButton = 0,
                     .seconds = kInterstitialSeconds,
                     .onAnswer = [](int) { adInterstitialDidDismiss(kNetwork); }});
    return true;
}

void Ads::showConsentForm() {
    const auto remember = [this](int button) {
        // Button 0 is the first of the list below, which accepts; any other refuses. The choice is
        // set before the game is notified, so questions it asks in response already see the new
        // value.
        consent = button == 0 ? kAccepted : kRefused;
        // A failure is logged, and the choice still holds for this run.
        (void)engine::files::write(consentPath(), consent);
        adConsentDidObtain();
    };
    prompts.show({.title = hostText("consent-title"),
                  .message = hostText("consent-text"),
                  .buttons = {hostText("consent-accept"), hostText("consent-refuse")},
                  .onAnswer = remember});
}

}  // namespace host
