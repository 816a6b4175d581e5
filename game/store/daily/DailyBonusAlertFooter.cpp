/*
 * Keeps the foot of the dialog in step with the bonus record and the online date. refreshFooter()
 * chooses between a claim, a countdown and a button to reconnect, with a loading plate while the
 * date is being fetched. Each of these is built when first needed and from then on only shown or
 * hidden. A countdown that runs out turns the calendar and offers the next claim, while a fresh
 * date rebuilds the calendar before the choice is made again.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "game/data/player/DailyBonusData.h"
#include "game/store/StoreParts.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/daily/DailyBonusCellNode.h"
#include "vantrel2d/service/VLDateOnline.h"

namespace game {
namespace {

constexpr const char* kCountdownTimer = "countdown";
constexpr float kConnectTimeout = 20;

/// The languages whose captions sit a little higher.
float captionLift(float usual) {
    // A usual lift of 17 becomes 20 in English, Spanish and German.
    const Lang language = currentLanguage();
    const bool higher = language == Lang::English || language == Lang::Spanish || language == Lang::German;
    return px(higher ? usual + 3 : usual);
}

// Null is expected: a state may hide a panel that has not been shown, and so not built, yet.
void hide(Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

// The states

void DailyBonusAlert::refreshFooter() {
    // A claim that is ready comes first, whether or not the online date is known.
    if (record().checkDailyBonusAvailable())
        offerClaim();
    else if (VLDateOnline::isUpdated())
        startCountdown();
    else
        offerConnection();
}

void DailyBonusAlert::offerClaim() {
    // The countdown itself ends up here, and its timer would otherwise go on ticking.
    unschedule(kCountdownTimer);
    hiddenTimeLabel();
    showClaimMenuItem();
    if (currentCell) currentCell->showClaimItem(withClick([this] { claimMenuItemAction(); }));
    bottomLabel->setKey("DailyBonusAlert-claimttext");
}

void DailyBonusAlert::startCountdown() {
    hiddenClaimMenuItem();
    showTimeLabel();
    bottomLabel->setKey("DailyBonusAlert-tomorrowtext");
    // timeUpdated() can lead here again, so the old timer goes first and only one runs.
    unschedule(kCountdownTimer);
    schedule(kCountdownTimer, 1, [this] { updateTimeLabel(); });
    // The first tick is a second away; without this call the label would show its old text until
    // then.
    updateTimeLabel();
}

void DailyBonusAlert::updateTimeLabel() {
    if (const int seconds = record().getDailyBonusRemainSeconds(); seconds > 0)
        return timeLabel->setString(clockText(seconds));
    // With the dialog on its way out, the calendar is left as it is.
    if (isDismissing()) return;

    // Index 7 is still a day of the week on show, while 8 calls for a new week. offerClaim()
    // follows the turn because it puts the claim on currentCell.
    if (record().getDailyBonusIndex() <= kDaysOfWeek)
        turnToNextDay();
    else
        turnToNextWeek();
    offerClaim();
    // A full track of 30 claims stays in view through the countdown and is emptied only now that
    // the next day begins. The reset has to precede the refresh, which draws the count it finds.
    if (record().getMonthlyBonusDay() >= kMonthlyGift_Day4) record().resetMonthlyBonusDay();
    refreshMonthlyBonus(false);
}

// The online date

void DailyBonusAlert::offerConnection() {
    // A failed attempt returns here with the loading plate still showing.
    hiddenLoadingSprite();
    showConnectMenuItem();
    bottomLabel->setKey("DailyBonusAlert-connecttext");
}

void DailyBonusAlert::connectAction() {
    hideBonusTip();
    hiddenConnectMenuItem();
    showLoadingSprite();
    VLDateOnline::updateServerTime(kConnectTimeout);
}

void DailyBonusAlert::timeUpdateFailed() {
    if (!VLDateOnline::isUpdated()) offerConnection();
}

void DailyBonusAlert::timeUpdated(VLDate*) {
    // An answer can come late, and must not rebuild the cells under a running claim or exit.
    if (!VLDateOnline::isUpdated() || claimed || isDismissing()) return;
    hiddenLoadingSprite();
    hiddenConnectMenuItem();
    // The record is checked first, since the track and the footer are drawn from it. The footer
    // comes last because a claim is shown on a cell of the calendar.
    record().checkShouldRestDailyBonus();
    refreshMonthlyBonus(false);
    buildCalendar(0.5f, 0);
    refreshFooter();
}

// The four things that share the place

Vec2 DailyBonusAlert::footerPosition() const {
    // On the shortest screens the button would touch the edge.
    const float lowest = px(175) - winSize().height / 2 / containerNode->getScale();
    // Half the window is divided by the container's scale to get it in the container's own units.
    // If that gives 1600, the limit is -1425 and the button stays at -1310; if it gives 1400, the
    // limit of -1225 wins and lifts it.
    return fromCenter({0, std::max(px(-1310), lowest)});
}

void DailyBonusAlert::showClaimMenuItem() {
    if (!claimButton) {
        const LanguageFitNumber size = pxByLanguage(
            104, {{Lang::SimpleChinese, 114}, {Lang::TraditionalChinese, 114}, {Lang::Arabic, 114}, {Lang::Thai, 150}});
        Sprite* face = frameSprite(frameOf(Button::BigGreen));
        addCaption(face, "DailyBonusAlert-claim", {.size = size, .effect = TextEffect::GreenButton}, captionLift(17));
        // As a child of alertMenu the button is switched off together with it during a claim. Its
        // action leaves the choice between day and box to claimWhatIsOffered(), so one button
        // serves both.
        claimButton = alertMenu->addChildAt(makeButton(
                                                "claim", face, [this] { claimWhatIsOffered(); }, true),
                                            footerPosition());
    }
    claimButton->setVisible(true);
    claimButton->setEnabled(true);
    // While a claim is offered there is no way to close; hiddenClaimMenuItem() brings the close
    // button back.
    closeButton->setVisible(false);
}

void DailyBonusAlert::showConnectMenuItem() {
    if (!connectButton) {
        const LanguageFitNumber size = pxByLanguage(98, {{Lang::Russian, 78}, {Lang::Indonesian, 75}});
        // The outline keeps its proportion to the text, cut to a whole number: a size of 98 gives
        // 4, one of 78 gives 3.
        const TextLook look{
            .size = size, .color = kWhite, .outline = {{Color(44, 69, 226), std::trunc(6 * size.floatValue() / 130)}}};
        // The member is a plain Node, so the caption is added through the button's own type before
        // it is stored.
        ScaleMenuItem* button =
            addButton("connect", "DailyBonusAlert/btn_reconnect.png", footerPosition(), [this] { connectAction(); });
        addCaption(button->getNormalImage(), "DailyBonusAlert-connect", look, captionLift(15));
        connectButton = button;
    }
    connectButton->setVisible(true);
}

void DailyBonusAlert::showTimeLabel() {
    if (!countdownPanel) {
        timeLabel =
            numberLabel("00:00:00", {.size = px(110), .color = kWhite, .outline = {{Color(110, 110, 110), px(5)}}});
        countdownPanel = add(makeClockPlate("DailyBonusAlert/clock.png", timeLabel), footerPosition());
    }
    countdownPanel->setVisible(true);
}

void DailyBonusAlert::showLoadingSprite() {
    if (!loadingPanel) {
        const LanguageFitNumber size = pxByLanguage(105, {{Lang::Russian, 90},
                                                          {Lang::Spanish, 90},
                                                          {Lang::German, 75},
                                                          {Lang::French, 67.5f},
                                                          {Lang::Italian, 67.5f},
                                                          {Lang::Portuguese, 67.5f}});
        loadingPanel =
            add(makeLoadingPlate("DailyBonusAlert/loading.png", size, px(30), captionLift(17)), footerPosition());
    }
    loadingPanel->setVisible(true);
}

void DailyBonusAlert::hiddenClaimMenuItem() {
    hide(claimButton);
    closeButton->setVisible(true);
}

void DailyBonusAlert::hiddenConnectMenuItem() { hide(connectButton); }

void DailyBonusAlert::hiddenTimeLabel() { hide(countdownPanel); }

void DailyBonusAlert::hiddenLoadingSprite() { hide(loadingPanel); }

}  // namespace game
