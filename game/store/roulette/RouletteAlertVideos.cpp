/*
 * Lets a video pay for a spin, and offers the consent form again when no video can be had.
 * watchAction asks for the video, and the answers come back as the videoAds calls that the base
 * class makes; a completed one starts the spin. The consent bubble is checked for two seconds
 * after the dialog has come in, and goes away once a video is cached or consent is accepted.
 * resultPending and the cache together decide, in isWaitingForVideo, whether a video is still
 * wanted.
 */
#include "engine/action/Actions.h"
#include "game/data/player/RouletteData.h"
#include "game/platform/AdManager.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/store/roulette/RouletteAlert.h"

namespace game {
namespace {

TextLook consentTextLook() {
    return {.size = pxByLanguage(72, {{Lang::Russian, 55},
                                      {Lang::Spanish, 60},
                                      {Lang::Portuguese, 60},
                                      {Lang::German, 60},
                                      {Lang::French, 60},
                                      {Lang::Italian, 65},
                                      {Lang::Indonesian, 65}}),
            .color = Color(186, 86, 6),
            .lineSpacing = isChinese() || isRightToLeft() ? 0 : px(-8),
            .fitBox = px(Size(987, 270))};
}

// The first size serves the languages that are not listed. The tighter line spacing applies to
// left-to-right text only.
TextLook consentButtonLook() {
    return {.size = pxByLanguage(72, {{Lang::SimpleChinese, 80},
                                      {Lang::TraditionalChinese, 80},
                                      {Lang::Japanese, 80},
                                      {Lang::Spanish, 68},
                                      {Lang::Portuguese, 68},
                                      {Lang::German, 68},
                                      {Lang::French, 68},
                                      {Lang::Indonesian, 68},
                                      {Lang::Italian, 68}}),
            .effect = TextEffect::GreenButton,
            .lineSpacing = px(byDirection(-22, 0)),
            .fitWidth = px(610)};
}

}  // namespace

// The video that pays for the spin

void RouletteAlert::watchAction() {
    // When a video is shown, the refresh is left to the events that follow it.
    if (!watchVideo()) refresh();
}

void RouletteAlert::videoAdsDidCache(VLEvent*) {
    hideAdConsentBubble();
    refresh();
}

// Gives the menu back without waiting for the 5 s timer of watchVideo. It starts no spin, as that
// takes a completed video.
void RouletteAlert::videoAdsDidDismiss(VLEvent*) {
    enableMenuForVideoAd();
    refresh();
}

void RouletteAlert::videoAdsDidCompleted(VLEvent*) {
    // Set before anything else, so that isWaitingForVideo is false from here on, even with an
    // empty cache, and the bubble stays away.
    resultPending = true;
    enableMenuForVideoAd();
    startSpin();
    refresh();
    TAManager::videoAdCompleted(
        make<TAEventVideoAd>(TAVideoAdScene::Roulette, record().getTodayWatchVideoForRouletteTimesWithReset()));
}

// Without consent there are no videos, so the dialog offers the form again

void RouletteAlert::onEnter() {
    // The base call registers the video events, without which no completed video would reach this
    // dialog. The consent listener needs no removal of its own, since the base's onExit ends all
    // listening.
    BonusAlert::onEnter();
    listenLater(this, kAdConsentCallbackEventDidObtain, 0.1f, [this] { consentDidObtain(); });
}

void RouletteAlert::didShow() {
    // The state is read after the delay, so a video that is cached in the meantime keeps the
    // bubble from showing.
    runAction(after(2, [this] { checkDisplayAdConsent(); }));
    BonusAlert::didShow();
}

bool RouletteAlert::isWaitingForVideo() const { return !resultPending && !AdManager::isAdVideoCached(true); }

void RouletteAlert::consentDidObtain() {
    // The event alone is not enough: if consent was not accepted, the bubble stays as it is.
    if (!AdManager::isUMPConsentObtainedAndAccepted()) return;
    hideAdConsentBubble();
    if (isWaitingForVideo()) AdManager::prepareAdVideo();
}

void RouletteAlert::checkDisplayAdConsent() {
    if (isWaitingForVideo() && AdManager::isUMPConsentRejectedAndReadyAgain()) showAdConsentBubble();
}

void RouletteAlert::buildAdConsentBubble() {
    consentBubble = add(frameSprite("RouletteAlert/consent_bg.png"), belowBar(px(90)), Z::Bubble);
    // With the anchor at the bottom, the bubble grows from and shrinks towards its lower edge.
    consentBubble->setAnchorPoint(Anchor::Bottom);
    consentBubble->addChildAt(localizedLabel("PersonalizedADAlert-Limit", consentTextLook()),
                              centeredIn(consentBubble, px(406)));

    Sprite* face = frameSprite("RouletteAlert/btn_consent.png");
    face->addChildAt(localizedLabel("PersonalizedADAlert-Update", consentButtonLook()), centeredIn(face, px(114)));
    Menu* menu = consentBubble->addChild(make<Menu>());
    menu->addChildAt(makeButton("consent", face, [this] { adConsentsAction(); }), centeredIn(consentBubble, px(156)));
}

void RouletteAlert::showAdConsentBubble() {
    if (!consentBubble) buildAdConsentBubble();
    // Stops a hiding that is still running, whose last step would make the bubble invisible again.
    consentBubble->stopAllActions();
    consentBubble->setVisible(true);
    consentBubble->setScale(0);
    consentBubble->setOpacity(0);
    consentBubble->runAction(together(easeBackOut(scaleTo(0.2f, 1)), fadeIn(0.2f)));
}

void RouletteAlert::hideAdConsentBubble() {
    if (!consentBubble || !consentBubble->isVisible()) return;
    consentBubble->stopAllActions();
    consentBubble->setScale(1);
    consentBubble->setOpacity(255);
    // Visibility ends only after the fade, so a second call during it restarts the hiding from
    // full size.
    consentBubble->runAction(sequence(together(scaleTo(0.1f, 0.3f), fadeOut(0.1f)), hideSelf()));
}

void RouletteAlert::adConsentsAction() { AdManager::showUMPConsentOptionsAlert(); }

}  // namespace game
