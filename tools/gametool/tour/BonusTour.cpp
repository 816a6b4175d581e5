// The daily bonus and the roulette.

#include "game/platform/AdManager.h"
#include "game/store/roulette/RouletteAlert.h"
#include "tools/gametool/session/BonusRun.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

void pictureAfter(Tour& tour, double seconds, const std::string& name) {
    tour.wait(seconds);
    tour.picture(name);
}

void reopenDailyBonus(Tour& tour) {
    // The claimed dialog must be gone first, or the opening could meet the old one. The two
    // seconds let the new one come to rest.
    tour.waitForNo("DailyBonusAlert");
    openDailyBonus(tour);
    tour.wait(2);
}

const TourStop kDaily("store", "daily", [](Tour& tour) {
    openHome(tour);
    // The days before are claimed in advance, so that the dialog opens with a past to show.
    claimDays(tour, 9);
    openDailyBonus(tour);
    tour.picture("daily-claim");
    tour.tap("box4");
    pictureAfter(tour, 0.5, "daily-tip");
    tour.tap("claim");
    // Only 0.3 seconds after the tap, to catch the reward while it is still moving.
    pictureAfter(tour, 0.3, "daily-flight");
    reopenDailyBonus(tour);
    tour.picture("daily-countdown");
});

const TourStop kDailyLastDay("store", "daily-last-day", [](Tour& tour) {
    openHome(tour);
    // Five days claimed here, the sixth by the tap below and the seventh after skipDays make up
    // the full week.
    claimDays(tour, 5);
    openDailyBonus(tour);
    tour.tap("claim");
    reopenDailyBonus(tour);
    tour.tap("box1");
    pictureAfter(tour, 0.5, "daily-eve");
    // A touch at a bare point in the corner, away from the box, comes between the tip's picture
    // and the next day.
    tour.tap(Vec2(1, 1));
    skipDays(tour);
    pictureAfter(tour, 1.5, "daily-last-day");
    tour.tap("claim");
    reopenDailyBonus(tour);
    tour.picture("daily-week-done");
});

const TourStop kDailyBox("store", "daily-box", [](Tour& tour) {
    openHome(tour);
    // With 29 days claimed, the next claim is the thirtieth, and it brings up the present. One
    // dialog is then pictured twice, at about one and three seconds.
    claimDays(tour, 29);
    openDailyBonus(tour);
    tour.tap("claim");
    tour.waitFor("present");
    pictureAfter(tour, 1, "daily-box");
    pictureAfter(tour, 2, "daily-box-opened");
});

const TourStop kDailyOffline("store", "daily-offline", [](Tour& tour) {
    // Set before the home screen opens, so the game gets no time from the service from its start.
    tour.getAnswers().timeService = false;
    openHome(tour);
    openDailyBonus(tour);
    tour.picture("daily-connect");
    tour.tap("connect");
    tour.picture("daily-loading");
});

const TourStop kRoulette("store", "roulette", [](Tour& tour) {
    openHome(tour);
    openRoulette(tour);
    tour.picture("roulette");
    // The dialog is closed again because startSpin opens the way to a spin itself.
    tour.tap("close");

    startSpin(tour);
    pictureAfter(tour, 1, "roulette-spin");
    tour.waitFor("collect");
    pictureAfter(tour, 1, "roulette-reward");
    collectSpin(tour);

    // The spin above was the first and the one after the cool-down is the last, so the loop makes
    // those between. Were the big bonus due at 5, it would run for 2, 3 and 4.
    for (int spin = 2; spin < RouletteAlert::kSpinsForBigBonus; ++spin) {
        startSpin(tour);
        collectSpin(tour);
    }
    openRoulette(tour);
    tour.tap("RouletteAlert>gift");
    pictureAfter(tour, 1.8, "roulette-cool-down");
    tour.tap("close");

    startSpin(tour);
    // Collected by a plain tap, not by collectSpin, so that the tour can stop at the big bonus and
    // picture it closed and opened.
    tour.tap("collect");
    tour.waitFor("big-bonus");
    pictureAfter(tour, 1, "roulette-big-bonus");
    pictureAfter(tour, 2.5, "roulette-big-bonus-opened");
    collectSpin(tour);
    openRoulette(tour);
    pictureAfter(tour, 2, "roulette-tomorrow");
});

// Ordinary results are collected and spun again until the result is slot kSlots, the jackpot. That
// spin is left uncollected for the pictures, and how many come before it depends on the draws.
const TourStop kJackpot("store", "roulette-jackpot", [](Tour& tour) {
    openHome(tour);
    while (startSpin(tour)->getResultSlot() != WheelSpin::kSlots) collectSpin(tour);
    tour.waitFor("jackpot");
    pictureAfter(tour, 1, "roulette-jackpot");
    pictureAfter(tour, 2.5, "roulette-jackpot-opened");
});

const TourStop kRouletteConsent("store", "roulette-consent", [](Tour& tour) {
    openHome(tour);
    tour.waitFor("roulette");
    // Changed once the roulette button is there but before the dialog opens, which then has no
    // video to offer.
    tour.getAnswers().video = host::Answers::Video::Unavailable;
    openRoulette(tour);
    tour.picture("roulette-loading");
    AdManager::showUMPConsentOptionsAlert();
    // The button is found by the host's own text for it, so the tap does not depend on the
    // language.
    tour.tap(host::hostText("consent-refuse"));
    pictureAfter(tour, 3, "roulette-consent");
});

}  // namespace
}  // namespace gametool
