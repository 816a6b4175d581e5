// The special that a video gives before a level.

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Text.h"
#include "engine/render/ColorLayer.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/PreLevelAlert.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

using enum Lang;

/// The reveal's movement for each special, from the first `EffectType` on.
constexpr std::array kPrizeMovements{"Row", "Col", "Bomb", "Missile", "Same"};
constexpr int kPrizeCount = kPrizeMovements.size();
// Longer than the bounce in changeVideoProp, which takes 0.67 seconds in all, so one ends before
// the next begins.
constexpr float kPreviewSeconds = 1.1f;
constexpr float kRevealSeconds = 2.8f;
/// From the middle of the panel to each of the two buttons.
constexpr float kButtonOffset = 335;

// Numbered from 1, like the prizes, so that the same number serves as picture, tag and effect.
std::string previewFrame(int special) { return format("BeginLevelAlert/item%d.png", special); }

Sprite* makeRevealTitle() {
    Sprite* ribbon = frameSprite("BeginLevelAlert/title_bg.png");
    const TextLook look{
        .size = pxByLanguage(120,
                             {{Arabic, 100}, {Russian, 84}, {Italian, 96}, {Spanish, 96}, {German, 96}, {French, 110}}),
        .color = Color(253, 246, 50),
        .outline = {{Color(118, 34, 12), px(5)}},
        .fitWidth = px(900)};
    ribbon->addChildAt(localizedLabel("FreeBoosterAlert-title", look), centeredIn(ribbon, px(268)));
    return ribbon;
}

}  // namespace

// Play stands 335 to the left of the middle and the video button 335 to the right. What play does
// is left to the caller, while the video button is wired to watchAction.
void PreLevelAlert::addPlayAndWatch(float y, MenuCallback play) {
    const LanguageFitNumber size = pxByLanguage(
        94,
        {{SimpleChinese, 84}, {TraditionalChinese, 84}, {Spanish, 84}, {Portuguese, 84}, {German, 84}, {Thai, 120}});
    ScaleMenuItem* button = addButton("play", frameOf(Button::Green), centered(y, px(-kButtonOffset)), std::move(play));
    addCaption(button->getNormalImage(), "BeginLevelAlert-play", {.size = size, .effect = TextEffect::GreenButton},
               byDirection(px(16), 0.f));
    addVideoItem(centered(y, px(kButtonOffset)));
}

// The button carries the word for play as well, since the run follows the video; the small icon
// marks the difference. The preview sits on a background of its own, which playRewardAni hides as
// a whole.
void PreLevelAlert::addVideoItem(Vec2 point) {
    Node* face = addButton("watch", frameOf(Button::Green), point, [this] { watchAction(); })->getNormalImage();
    const LanguageFitNumber size = pxByLanguage(94, {{SimpleChinese, 72},
                                                     {TraditionalChinese, 72},
                                                     {Russian, 75},
                                                     {Spanish, 84},
                                                     {Portuguese, 84},
                                                     {German, 84},
                                                     {Arabic, 64},
                                                     {Thai, 120}});
    face->addChildAt(
        localizedLabel("BeginLevelAlert-play", {.size = size, .effect = TextEffect::GreenButton, .fitWidth = px(250)}),
        face->getContentCenter() + byDirection(px(10, 16), px(-10, 0)));
    face->addChildAt(frameSprite("BeginLevelAlert/icon_ad.png"), mirroredIn(face, px(125, 120)));

    videoItemBg = face->addChildAt(frameSprite("BeginLevelAlert/item_bg.png"), mirroredIn(face, px(590, 189)));
    videoItemIcon = videoItemBg->addChildAt(frameSprite(previewFrame(1)), videoItemBg->getContentCenter());
    // The tag must match the picture set above, because changeVideoProp counts on from it.
    videoItemIcon->setTag(1);
    videoItemIcon->runAction(repeatForever(after(kPreviewSeconds, [this] { changeVideoProp(); })));
}

// Does nothing where no video button was built. The remainder wraps the count: 1 leads to 2, and 5
// leads back to 1.
void PreLevelAlert::changeVideoProp() {
    if (!videoItemIcon) return;
    const int next = videoItemIcon->getTag() % kPrizeCount + 1;
    // The tag moves on only if the picture was really changed, so it keeps naming the special on
    // display.
    if (videoItemIcon->setPicture(previewFrame(next))) videoItemIcon->setTag(next);
    videoItemIcon->runAction(
        sequence(scaleTo(0.1f, 1.3f), scaleTo(0.17f, 0.95f), scaleTo(0.2f, 1.03f), scaleTo(0.2f, 1)));
}

// The life is checked before the video, so that nobody watches one and then cannot start.
void PreLevelAlert::watchAction() {
    if (requireLife()) watchVideo();
}

// Also reached when a video fails to show. The buttons come back only if no prize is being
// revealed and no run has begun; otherwise the player could start a second time during the reveal.
void PreLevelAlert::videoAdsDidDismiss(VLEvent*) {
    if (!isRewardPlaying && !hasStarted) enableMenuForVideoAd();
}

// A repeated report is ignored once the reveal is under way, so one video gives one prize. The
// view is recorded before the day's number is read, and the event therefore counts this video too.
void PreLevelAlert::videoAdsDidCompleted(VLEvent*) {
    if (isRewardPlaying || hasStarted) return;
    UserData* user = DataManager::currentUser();
    user->recordWatchVideoForPreBooster();
    playRewardAni();
    TAManager::videoAdCompleted(
        make<TAEventVideoAd>(TAVideoAdScene::PreBooster, user->getTodayWatchVideoForPreBoosterTimes()));
}

void PreLevelAlert::playRewardAni() {
    // Set first and not cleared afterwards, because the reveal ends in startGame; from here on
    // both video callbacks leave the menu alone.
    isRewardPlaying = true;
    disableMenuForVideoAd();
    if (videoItemBg) videoItemBg->setVisible(false);

    const Vec2 middle = containerNode->getContentCenter();
    ColorLayer* dim = containerNode->addChild(make<ColorLayer>(Color(0, 0, 0, 178)), Z::Reveal);
    dim->place(Anchor::Center, middle);
    // Cancels the container's own scale, so the dimming keeps its full size: at a scale of 0.8 it
    // is enlarged by 1.25.
    dim->setScale(1 / alertContainerScale());

    // Drawn independently of the preview, so the picture on the button does not foretell the
    // prize. A 3 gives the third effect, and its movement is found at index 2, "Bomb".
    const int prize = VLRandom::randomIntBetween(1, kPrizeCount);
    videoEffect = static_cast<EffectType>(prize);
    // The light comes up, and the prize takes over from it at once, blending out of its first moments.
    if (Armature* light =
            add(effects.armature(UIAnimationID::FreeBoosterLight, "FreeBoosterLight", Play::Loop), middle, Z::Reveal)) {
        light->play(kPrizeMovements[prize - 1], false, Armature::kDefaultBlend);
    }
    add(makeRevealTitle(), middle + px(0, 780), Z::Reveal);
    // The prize is already stored in videoEffect, which startGame hands to the run because it is
    // told that the start came from a video. The wait leaves 2.8 seconds for the reveal.
    runAction(after(kRevealSeconds, [this] { startGame(true); }));
}

}  // namespace game
