/*
 * Photographs the splash screen and, in one session, the prompts for a video, a purchase and
 * consent.
 */
#include "game/app/SplashLayer.h"
#include "game/platform/AdManager.h"
#include "game/platform/IAPManager.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

const TourStop kSplash("widgets", "splash", [](Tour& tour) {
    tour.show([] { return SplashLayer::scene(false); });
    tour.picture("splash");
});

const TourStop kPrompts("widgets", "host", [](Tour& tour) {
    AdManager::prepareAdVideo();
    AdManager::showAdVideo(true);
    tour.wait(1.5);
    tour.picture("host-video");
    // The video's card has to be gone before the purchase brings up its own prompt.
    tour.waitForNo("PromptCard");

    tour.getAnswers().purchase = host::Answers::Purchase::Ask;
    auto* store = IAPManager::sharedInstance();
    store->purchaseProduct(store->getAllProducts().front(), nullptr);
    tour.wait(0.5);
    tour.picture("host-purchase");
    // Dismisses the purchase prompt, so that it does not cover the consent options.
    tour.pressBack();

    AdManager::showUMPConsentOptionsAlert();
    tour.wait(0.5);
    tour.picture("host-consent");
});

}  // namespace
}  // namespace gametool
