// The coin store, the lives shop, the boosters and the piggy bank.

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/platform/IAPManager.h"
#include "game/store/BuyLivesAlert.h"
#include "game/store/BuyPropAlert.h"
#include "game/store/BuyResultAlert.h"
#include "game/store/PigUnlockAlert.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/session/Savings.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

using Video = host::Answers::Video;

// Fetches the current user anew at each call and needs one to exist.
UserData& user() { return *DataManager::currentUser(); }

// The common start of the stops here. Saved data and the answer to purchases are set before the
// home opens, and zero pig coins leave the bank as it is.
void settle(Tour& tour, int pigCoins = 0) {
    // Adds the difference, so the balance ends at 2450 whatever it was: 100 coins get 2350 more,
    // and 3000 lose 550.
    user().addCoin(2450 - user().getCoin());
    if (pigCoins > 0) fillPiggyBank(pigCoins);
    // Purchases go through without a prompt, which the stop that buys the full pig relies on.
    tour.getAnswers().purchase = host::Answers::Purchase::Confirm;
    openHome(tour);
}

void pictureAfter(Tour& tour, double seconds, const std::string& name) {
    tour.wait(seconds);
    tour.picture(name);
}

/// Shows a dialog, takes its picture and closes it again.
void pictureOf(Tour& tour, AlertBase* dialog, const std::string& name) {
    dialog->showInNode(findHome());
    pictureAfter(tour, 1.6, name);
    tour.pressBack();
    // Waits for the dialog to be gone, so that the next one opens over a quiet home.
    waitUntilHomeIsIdle(tour);
}

void scrollDown(Tour& tour) {
    // Drags from near the bottom to four fifths of the height, which moves the list by three
    // quarters of the screen. The wait after it lets the list come to rest.
    tour.drag(winSize().at(0.45f, 0.05f), winSize().at(0.45f, 0.8f), 2);
    tour.wait(2);
}

/// The picture of a button while a finger is on it.
void pictureHeld(Tour& tour, const std::string& selector, const std::string& name) {
    // Gives null both for a missing button and for a node that is not a menu item. In either case
    // no picture is taken and the stop goes on.
    auto* button = dynamic_cast<MenuItem*>(tour.find(selector));
    if (!button) return;
    // Only puts on the pressed look without activating the button, so the caller can still tap it
    // afterwards.
    button->selected();
    tour.wait(0.2);
    tour.picture(name);
    button->unselected();
}

const TourStop kCoins("store", "coins", [](Tour& tour) {
    settle(tour, 5000);
    tour.tap("coins");
    pictureAfter(tour, 1.5, "coins");
    scrollDown(tour);
    // Has to come before the tap, which opens the full list and leaves a toggle under less instead
    // of more.
    pictureHeld(tour, "more>toggle", "coins-more-held");
    tour.tap("more>toggle");
    for (int page = 1; page <= 3; ++page) {
        scrollDown(tour);
        tour.picture(format("coins-all-%d", page));
    }
    pictureHeld(tour, "less>toggle", "coins-less-held");
});

const TourStop kCoinVideo("store", "coins-video", [](Tour& tour) {
    settle(tour);
    tour.tap("coins");
    tour.tap("video>watch");
    tour.waitFor("VideoRewardAlert");
    pictureAfter(tour, 1.5, "coins-video-reward");
    tour.tap("double");
    // The picture waits until the button has gone, which shows that the second video has been
    // dealt with.
    tour.waitForNo("double");
    pictureAfter(tour, 3, "coins-video-doubled");
    tour.tap("collect");
    pictureAfter(tour, 2, "coins-video-cooling");
    // Set before the time is skipped, so that no video is on offer when the cooling ends and the
    // loading state shows.
    tour.getAnswers().video = Video::Unavailable;
    tour.skipTime(kCoolTimeForVideoCoins);
    pictureAfter(tour, 2, "coins-video-loading");
});

const TourStop kResults("store", "result", [](Tour& tour) {
    settle(tour);
    // Has to follow settle, which would bring the coins back to 2450.
    user().addCoin(200000);
    user().rewardUnlimitedLivesTime(300000);
    const auto result = [](bool success, IAPProductID id) {
        return make<BuyResultAlert>(success, IAPManager::sharedInstance()->getProduct(id));
    };
    using enum IAPProductID;
    // The file names carry the numeric value of the product id, so renumbering the ids renames the
    // pictures.
    for (const IAPProductID id : {Coins2, Pack1, Pack2, Pack3, Pack6, UnlimitedLives, Pig})
        pictureOf(tour, result(true, id), format("result-%d", static_cast<int>(id)));
    pictureOf(tour, result(false, Coins1), "result-cancelled");
});

const TourStop kLives("store", "lives", [](Tour& tour) {
    settle(tour);
    // Makes a new dialog for each picture, as pictureOf closes the one it is given and the user's
    // state changes in between.
    const auto shop = [] { return make<BuyLivesAlert>(TAPayScene::HomeLives); };
    pictureOf(tour, shop(), "lives-full");
    user().addLife(-3);
    user().resetLifeCoolTime();
    pictureOf(tour, shop(), "lives-few");
    tour.getAnswers().video = Video::Unavailable;
    pictureOf(tour, shop(), "lives-loading");
    while (user().getTodayWatchVideoForLivesRemainTimes() > 0) user().recordWatchVideoForLives();
    // The loop above has used up the videos for today, so the cap shows here instead of the
    // loading state.
    pictureOf(tour, shop(), "lives-capped");
    user().rewardUnlimitedLivesTime(7200);
    user().setUnlockLevel(5);
    pictureOf(tour, shop(), "lives-unlimited-no-video");
});

const TourStop kBoosters("store", "booster", [](Tour& tour) {
    settle(tour);
    // The numbers are cast straight to booster ids, so 1 to 5 must all be valid ones.
    for (int id = 1; id <= 5; ++id) pictureOf(tour, make<BuyPropAlert>(BoostID(id)), format("booster-%d", id));
    pictureOf(tour, make<BuyPropAlert>(BoostID::SuperCake, true), "booster-unlocked");
});

const TourStop kEmptyPig("store", "pig-empty", [](Tour& tour) {
    settle(tour, 1200);
    pictureOf(tour, make<PigUnlockAlert>(), "pig-obtained");
    tour.tap("pig");
    pictureAfter(tour, 1.5, "pig-empty");
    tour.tap("watch-grey");
    // A short wait, as the tip that follows a tap on the grey button is brief.
    pictureAfter(tour, 0.5, "pig-empty-tip");
    tour.tap("help");
    pictureAfter(tour, 2, "pig-help");
});

const TourStop kFullPig("store", "pig-full", [](Tour& tour) {
    settle(tour, 5000);
    tour.tap("pig");
    pictureAfter(tour, 1.5, "pig-full");
    tour.tap("watch");
    tour.waitFor("VideoRewardAlert");
    pictureAfter(tour, 1.5, "pig-video-reward");
    tour.tap("collect");
    // The home must be idle again before the pig can be tapped a second time, now with its video
    // cooling down.
    waitUntilHomeIsIdle(tour);
    tour.tap("pig");
    pictureAfter(tour, 1.5, "pig-cooling");
    tour.getAnswers().video = Video::Unavailable;
    tour.skipTime(kCoolTimeForVideoPig);
    pictureAfter(tour, 1.5, "pig-loading");

    tour.tap("PigAlert>buy");
    tour.waitFor("PigBonusLayer");
    pictureAfter(tour, 1.5, "pig-bought");
    // The first tap in the middle breaks the pig, and the second one below leads on to the dialog
    // for the larger pig.
    tour.tap(winCenter());
    pictureAfter(tour, 1, "pig-broken");
    tour.tap(winCenter());
    tour.waitFor("PigUnlockAlert");
    pictureAfter(tour, 1.5, "pig-larger");
    tour.tap("ok");
    waitUntilHomeIsIdle(tour);

    // Runs a full set of fills and claims without counting what the purchase above has already
    // gained, so the number of rounds does not depend on the level reached so far.
    for (int i = 0; i < kPigMaxLevels; ++i) {
        fillPiggyBank(kPigRewardStartNum);
        user().getPigData()->claimSavedCoins();
    }
    pictureOf(tour, make<PigUnlockAlert>(true), "pig-largest");
});

}  // namespace
}  // namespace gametool
