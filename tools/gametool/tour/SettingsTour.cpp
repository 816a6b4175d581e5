/*
 * Photographs the settings and the dialogs around them, each over a newly opened home. Dialogs
 * with a single state become stops through stopAt, while those with tabs, scrolling or follow-up
 * choices have a visit of their own that taps its way through them.
 */
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/dialogs/settings/ExitAlert.h"
#include "game/dialogs/settings/GDPRAlert.h"
#include "game/dialogs/settings/InviteRateAlert.h"
#include "game/dialogs/settings/PersonalizedAdsAlert.h"
#include "game/dialogs/settings/RateAlert.h"
#include "game/dialogs/settings/SettingsAlert.h"
#include "game/dialogs/settings/UpdateAlert.h"
#include "game/home/BuildMainLayer.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/session/SamplePromotions.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

using AdsType = PersonalizedAdsAlert::PersonalizedAdsType;

// Opens a home of its own first, so a dialog never lands on top of one left from before.
template <class Dialog, class... Args>
void open(Tour& tour, Args... args) {
    BuildMainLayer* home = openHome(tour);
    make<Dialog>(args...)->showInNode(home);
}

void settleFor(Tour& tour, const std::string& picture) {
    tour.wait(1);
    tour.picture(picture);
}

void tapFor(Tour& tour, const std::string& button, const std::string& picture) {
    tour.tap(button);
    settleFor(tour, picture);
}

/// A stop for a dialog that has only one state.
template <class Dialog, class... Args>
TourStop stopAt(const char* name, Args... args) {
    // Copies the name and the arguments, because the visit runs long after stopAt has returned.
    // Text passed as a plain pointer must live that long too, as the literals below do.
    return {"settings", name, [=](Tour& tour) {
                open<Dialog>(tour, args...);
                settleFor(tour, name);
            }};
}

void visitSettings(Tour& tour) {
    open<SettingsAlert>(tour);
    settleFor(tour, "main");
    tour.tap("music");
    tour.tap("sound");
    // Music and sound were tapped just before without a picture, so this one shows all three
    // switches changed.
    tapFor(tour, "hints", "main-off");
    tapFor(tour, "games-tab", "main-no-games");
}

void visitGames(Tour& tour) {
    open<SettingsAlert>(tour);
    // Made before the tab is tapped and kept until the visit ends, so the samples are there for
    // both pictures.
    const SamplePromotions promotions(4);
    tapFor(tour, "games-tab", "games");
    tour.drag(winCenter(), winCenter() + px(0, 250), 1);
    settleFor(tour, "games-scrolled");
}

void visitLanguages(Tour& tour) {
    open<SettingsAlert>(tour);
    tapFor(tour, "language", "language");
    tour.drag(winCenter() - px(0, 400), winCenter() + px(0, 400), 1);
    tour.wait(1);
    // Picks a language other than the current one, so that the tap makes a change: Japanese if
    // Thai is in use, otherwise Thai.
    tapFor(tour, currentLanguage() == Lang::Thai ? "Ja" : "Th", "language-chosen");
}

void visitInvitation(Tour& tour) {
    open<InviteRateAlert>(tour);
    settleFor(tour, "invite");
    tapFor(tour, "star5", "invite-5-stars");
    // Changes the rating in the same dialog, so the feedback choices that follow belong to three
    // stars, not five.
    tapFor(tour, "star3", "invite-3-stars");
    tour.tap("rate");
    tour.tap("choice2");
    tapFor(tour, "choice5", "invite-feedback");
}

const TourStop kStops[] = {
    {"settings", "main", visitSettings},
    {"settings", "games", visitGames},
    {"settings", "language", visitLanguages},
    stopAt<GDPRAlert>("consent", false),
    stopAt<GDPRAlert>("about", true),
    stopAt<PersonalizedAdsAlert>("ads-information", AdsType::Information),
    stopAt<PersonalizedAdsAlert>("ads-invitation", AdsType::Invitation),
    stopAt<RateAlert>("rate-question", true, "tour"),
    stopAt<RateAlert>("rate-request", false, "tour"),
    {"settings", "invite", visitInvitation},
    stopAt<UpdateAlert>("update-offer", false),
    stopAt<UpdateAlert>("update-reward", true),
    stopAt<ExitAlert>("exit"),
};

}  // namespace
}  // namespace gametool
