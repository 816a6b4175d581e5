/*
 * Chooses what stands under the bar and builds each piece on first use. refresh() hides everything
 * and then picks a state from the pending result, the videos left today, the cool time and whether
 * a video is cached. Pieces are kept and shown again later, so refresh() can run whenever one of
 * these changes.
 */
#include "engine/action/Actions.h"
#include "game/data/player/RouletteData.h"
#include "game/platform/AdManager.h"
#include "game/store/StoreParts.h"
#include "game/store/roulette/RouletteAlert.h"

namespace game {
namespace {

constexpr const char* kCoolTimer = "cool time";
/// From the bar down to the middle of the button, in layout units.
constexpr float kButtonDrop = 212;

TextLook noteLook(const LanguageFitNumber& size) {
    return {.size = size,
            .outline = {{Color(102, 25, 114), px(7)}},
            .shadow = {{Color(0, 0, 0, 173), px(6, -6)}},
            .fitWidth = px(1500)};
}

}  // namespace

void RouletteAlert::refresh() {
    // Clearing everything first means that each branch below has only to show its own pieces,
    // whatever was visible before.
    hideAll();
    const bool coolingDown = record().getWatchVideoForRouletteCoolTime() > 0;
    // A pending result outranks the video states. Until collectReady is set, no button appears,
    // only the note at the end.
    if (resultPending) {
        if (collectReady) showCollectButton();
    } else if (record().getTodayWatchVideoForRouletteRemainTimes() < 1) {
        // Returns early because the note from refreshRemian() would stand at nearly the same
        // height as this one, 460 against 424 below the bar.
        showWatchedAllTodayVideos();
        if (coolingDown) showVideoCoolTime();
        return;
    } else if (coolingDown) {
        // Tested before the cached video, so a video that is ready does not cut the wait short.
        showVideoCoolTime();
    } else if (AdManager::isAdVideoCached(true)) {
        showWatchVideoButton();
    } else {
        showVideoLoading();
    }
    refreshRemian();
}

void RouletteAlert::hideAll() {
    // The timer has to go with its plate, or it would keep calling updateForTime() for a clock
    // that is hidden.
    unschedule(kCoolTimer);
    for (Node* node : std::initializer_list<Node*>{watchButton, loadingPlate, coolTimePlate, remainingLabel,
                                                   tomorrowLabel, collectButton}) {
        // Pieces that have not been needed yet are still null.
        if (node) node->setVisible(false);
    }
}

Vec2 RouletteAlert::belowBar(float distance) const {
    // Half the height leads from the bar's middle to its lower edge. With a bar 200 high, a
    // distance of 212 ends 312 below the middle.
    return progressPlate->getPosition() - Vec2{0, progressPlate->getHeight() / 2 + distance};
}

void RouletteAlert::showWatchVideoButton() {
    if (!watchButton) {
        const LanguageFitNumber size =
            pxByLanguage(125, {{Lang::Russian, 96}, {Lang::German, 96}, {Lang::French, 96}, {Lang::Arabic, 145}});
        watchButton =
            addButton("watch", frameOf(Button::BigGreen), belowBar(px(kButtonDrop)), [this] { watchAction(); });
        addRow(watchButton->getNormalImage(),
               {frameSprite("RouletteAlert/AD.png"),
                localizedLabel("BuyCoinAlert-watch", {.size = size, .effect = TextEffect::GreenButton})},
               px(45), px(byDirection(19, 9)));
    }
    watchButton->setVisible(true);
    // The button is reused, and its enabled state with it, so both are set again on each showing.
    watchButton->setEnabled(true);
}

void RouletteAlert::showVideoLoading() {
    if (!loadingPlate) {
        const LanguageFitNumber size = pxByLanguage(125, {{Lang::Spanish, 116},
                                                          {Lang::Portuguese, 96},
                                                          {Lang::German, 96},
                                                          {Lang::French, 96},
                                                          {Lang::Italian, 96},
                                                          {Lang::Arabic, 110},
                                                          {Lang::Japanese, 100}});
        loadingPlate =
            add(makeLoadingPlate("RouletteAlert/loading.png", size, px(50), px(17)), belowBar(px(kButtonDrop)));
    }
    loadingPlate->setVisible(true);
}

void RouletteAlert::showVideoCoolTime() {
    if (!coolTimePlate) {
        coolTimeClock =
            numberLabel("00:00:00", {.size = px(116), .color = kWhite, .outline = {{Color(107, 107, 107), px(5)}}});
        coolTimePlate = add(makeClockPlate("RouletteAlert/cd.png", coolTimeClock), belowBar(px(kButtonDrop)));
    }
    coolTimePlate->setVisible(true);
    // Scheduled before the first update on purpose. If the time has just run out, updateForTime()
    // calls refresh(), whose hideAll() removes this timer; in the other order the timer would be
    // left running.
    schedule(kCoolTimer, 1, [this] { updateForTime(); });
    updateForTime();
}

void RouletteAlert::updateForTime() {
    // When the time is up, refresh() puts the next state in place of the clock, and the timer ends
    // with it.
    if (const double seconds = record().getWatchVideoForRouletteCoolTime(); seconds > 0)
        coolTimeClock->setString(clockText(seconds));
    else
        refresh();
}

void RouletteAlert::showWatchedAllTodayVideos() {
    if (!tomorrowLabel) {
        tomorrowLabel = add(localizedLabel("RouletteAlert-tomorrow", noteLook(pxByLanguage(76, {{Lang::Arabic, 86}}))),
                            belowBar(px(2 * kButtonDrop)));
        tomorrowLabel->setName("tomorrow");
    }
    tomorrowLabel->setVisible(true);
}

void RouletteAlert::refreshRemian() {
    if (!remainingLabel) {
        const LanguageFitNumber size =
            pxByLanguage(70, {{Lang::Russian, 60}, {Lang::German, 60}, {Lang::French, 60}, {Lang::Arabic, 80}});
        remainingLabel = add(plainLabel(uiText("RouletteAlert-left"), noteLook(size)), belowBar(px(2 * 230)));
    }
    remainingLabel->setVisible(true);
}

void RouletteAlert::showCollectButton() {
    if (!collectButton) {
        Sprite* face = frameSprite(frameOf(Button::BigGreen));
        addCaption(face, "DailyBonusAlert-claim",
                   {.size = pxByLanguage(125, {{Lang::Arabic, 145}}), .effect = TextEffect::GreenButton},
                   px(byDirection(17, 7)));
        // The dialog's own menu lies under the dark of the reveal.
        Menu* menu = containerNode->addChild(make<Menu>(), Z::Collect);
        collectButton =
            menu->addChildAt(makeButton("collect", face, [this] { collectAction(); }), belowBar(px(kButtonDrop)));
    }
    collectButton->setVisible(true);
    // Scale and opacity are reset so that the entrance plays on each call: from 0.7 up to 1.1 in
    // 0.15 seconds, back to 1 in another 0.15, with the fade done after 0.2.
    collectButton->setScale(0.7f);
    collectButton->setOpacity(0);
    collectButton->runAction(
        together(sequence(easeSineOut(scaleTo(0.15f, 1.1f)), easeSineIn(scaleTo(0.15f, 1))), fadeIn(0.2f)));
}

}  // namespace game
