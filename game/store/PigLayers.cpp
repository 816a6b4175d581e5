/*
 * Builds two darkened full-window pages about the piggy bank, one that explains it and one that
 * breaks open a bought one, on a shared base that turns taps and the back key into dismiss(). The
 * busy flag gates that call: both pages hold it through their entrance, and leaveAfter sets it for
 * good, so dismiss never starts while an earlier wait is running. The helpers at the top animate a
 * part towards the place it already has, so parts are laid out first and animated afterwards.
 */
#include "game/store/PigLayers.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/home/widgets/BonusCollectAniDelegate.h"
#include "game/store/BuyCoinAlert.h"
#include "game/store/StoreParts.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "game/ui/LabelAnimated.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

/// Of every move and fade of the help page's entrance.
constexpr float kBeat = 0.2f;
/// In layout units above the middle of the window.
constexpr float kHelpTitleY = 1410;

/// A part fades in after a wait and slides to its place from an offset, by way of an overshoot; both in layout units.
void slideIn(Node* part, float wait, Vec2 offset, Vec2 overshoot) {
    // The present position is taken as the goal, so the part must be placed before this call. It
    // jumps to the offset at once, even when there is a wait, and arrives two beats after the
    // wait.
    const Vec2 place = part->getPosition();
    part->setPosition(place + px(offset));
    part->setOpacity(0);
    part->runAction(sequence(delay(wait), together(fadeIn(kBeat), easeSineOut(moveTo(kBeat, place + px(overshoot)))),
                             easeSineIn(moveTo(kBeat, place))));
}

/// It also unfolds downwards.
void dropIn(Node* part, float wait) {
    slideIn(part, wait, {0, 200}, {0, -30});
    // Runs beside the slide on the same wait, so the part has its full height when it reaches the
    // overshoot.
    part->setScaleY(0.2f);
    part->runAction(sequence(delay(wait), scaleTo(kBeat, 1)));
}

void growIn(Node* part, float wait, Vec2 peak) {
    // The part ends at a scale of 1, whatever it had before. A peak of {1, 1.05} makes it
    // overshoot in height only.
    part->setScale(0.001f);
    part->runAction(sequence(delay(wait), easeSineOut(scaleTo(kBeat, peak.x, peak.y)), scaleTo(kBeat, 1)));
}

}  // namespace

// PigOverlay

void PigOverlay::initOverlay(int darkness) {
    // The darkness is an alpha of 0 to 255, so 204 is four fifths opaque.
    backdrop = addChild(make<ColorLayer>(kBlack.withAlpha(static_cast<std::uint8_t>(darkness))));
    listenToTouches();
    listenToKeys();
}

void PigOverlay::beBusy(float seconds) {
    // A later call does not cancel an earlier timer, and the first to end clears the flag, so
    // waits must not overlap. After init they start only from dismiss, which needs the flag to be
    // clear.
    busy = true;
    runAction(after(seconds, [this] { busy = false; }));
}

void PigOverlay::leaveAfter(float seconds, std::function<void()> lastCall) {
    // No timer clears the flag this time, so a further tap cannot start a second departure. The
    // last call runs while the layer is still in place.
    busy = true;
    runAction(sequence(delay(seconds), lastCall ? call(std::move(lastCall)) : nullptr, removeSelf()));
}

bool PigOverlay::onTouchBegan(const Touch&) {
    if (!busy) dismiss();
    // Claimed even while busy, so that an ignored tap does not reach what lies below.
    return true;
}

void PigOverlay::onKeyReleased(KeyEvent& event) {
    event.consume();
    if (event.isBack() && !busy) dismiss();
}

// PigHelpLayer

bool PigHelpLayer::init() {
    sheets.load("AlertLayer/Pig/PigHelpLayer", VLTextureFormat::Webp);
    initOverlay(229);
    content = addChild(makeWindowSizedNode());
    content->place(Anchor::Center, winCenter());
    // Lets the one fade in dismiss take all the parts along.
    content->setCascadeOpacity(true);
    initUI();
    // The last part waits 1.1 s and then moves for two beats of 0.2 s, which makes 1.5 s. A longer
    // entrance needs a longer wait here.
    beBusy(1.5f);
    return true;
}

void PigHelpLayer::initUI() {
    Node* title = content->addChildAt(AutoLocalizeSprite::create(kPigTitlePicture), winCenter() + px(0, kHelpTitleY));
    title->setScale(0.83f);
    Node* candy = addPicture("PigHelpLayer/candy.png", 721);
    candy->addChildAt(AutoLocalizeSprite::create(kPigHelpWordPicture), candy->getContentCenter());
    const float titleBottom = title->getPositionY() - title->getHeight() / 2;
    // Centred in the gap between the top of the candy and the bottom of the title. Both are
    // measured before dropIn moves the title 200 units up.
    dropIn(addCapacityText((candy->getPositionY() + candy->getHeight() / 2 + titleBottom) / 2), 0.1f);
    dropIn(title, 0);
    slideIn(candy, 0.2f, {}, {});
    growIn(candy, 0.2f, {1.05f, 1.05f});

    const auto addStep = [this](const char* key, float textY, float arrowY, float wait) {
        slideIn(addText(key, textY), wait, {0, 100}, {0, -20});
        Node* arrow = addPicture("PigHelpLayer/arrow.png", arrowY);
        slideIn(arrow, wait + 0.1f, {0, 100}, {0, -20});
        growIn(arrow, wait + 0.1f, {1, 1.05f});
    };
    addStep("PigHelpLayer-text2", 470, 328, 0.3f);
    slideIn(addPicture("PigHelpLayer/coin.png", 40), 0.5f, {-100, 0}, {20, 0});
    addStep("PigHelpLayer-text3", -188, -330, 0.6f);
    Node* pig = addPicture("PigHelpLayer/pig.png", -680);
    slideIn(pig, 0.8f, {0, -300}, {0, 40});
    growIn(pig, 0.8f, {1.1f, 1.1f});
    slideIn(addText("PigHelpLayer-text4", -949), 0.9f, {0, -100}, {0, 10});
    slideIn(addText("GameLayer-skip", -1329, 90, 100), 1.1f, {0, -100}, {});

    // Shrinks the whole page, but never enlarges it, until the title's top edge clears the safe
    // area and a margin of 50 units. With room for 1200 and a title that reaches 1500 above the
    // middle, the scale is 0.8.
    const float room = winSize().height / 2 - px(50) - VLResolutionManager::getSafeTopEdge();
    content->setScale(std::min(1.f, room / (px(kHelpTitleY) + title->getHeight() / 2)));
}

Node* PigHelpLayer::addCapacityText(float y) {
    constexpr std::string_view kBlank = "xxxx";
    std::string text = uiText("PigHelpLayer-text1");
    // With a capacity of 5000, "xxxx" becomes "#5000#". A translation without the blank is shown
    // as it is.
    if (const std::size_t blank = text.find(kBlank); blank != std::string::npos)
        text.replace(blank, kBlank.size(), format("#%d#", DataManager::currentUser()->getPigData()->getMaxCoin()));

    auto* label = LabelAnimated::createWithLocalizationTTF(text, px(59.86f), px(1500), HAlign::Center);
    if (currentLanguage() == Lang::SimpleChinese) label->setLineKerning(px(21));
    label->setNormalTextColor(kWhite);
    label->setRedTextColor(Color(255, 0, 0));
    return content->addChildAt(label, {winCenter().x, y});
}

Node* PigHelpLayer::addText(const std::string& key, float y, float size, float thaiSize) {
    return content->addChildAt(
        localizedLabel(key,
                       {.size = pxByLanguage(size, {{Lang::Thai, thaiSize}}), .color = kWhite, .fitWidth = px(1500)}),
        winCenter() + px(0, y));
}

Node* PigHelpLayer::addPicture(const std::string& frame, float y) {
    return content->addChildAt(frameSprite(frame), winCenter() + px(0, y));
}

void PigHelpLayer::dismiss() {
    // initUI may have shrunk the page, so the swelling is relative to its scale: from 0.8 it goes
    // to 0.88 and then to 0.64. That takes 0.3 s, within the 0.4 s before the layer goes.
    const float size = content->getScale();
    content->runAction(sequence(scaleTo(0.2f, 1.1f * size), together(fadeOut(0.1f), scaleTo(0.1f, 0.8f * size))));
    backdrop->runAction(fadeOut(0.4f));
    leaveAfter(0.4f);
}

// PigBonusLayer

bool PigBonusLayer::init(bool wasAtLastLevel, int coins) {
    for (const Sheet& sheet : {kPigSheet, kTopInfoSheet}) sheet.loadInto(sheets);
    initOverlay(204);
    pig = addChildAt(effects.armature(UIAnimationID::PigExplodeEffect, "Show", Play::Once), winCenter());
    // The purchase has been counted already.
    const int level = DataManager::currentUser()->getPigData()->getPigDisplayLevel() - (wasAtLastLevel ? 0 : 1);
    // Except at the last level, the bank that was bought is one below the present one: if the
    // display level is now 3, the badge says 2.
    addChild(makePigLevelBadge(level, winCenter()));
    addChildAt(localizedLabel("PigAlert-collect", {.size = px(100), .color = kWhite, .fitWidth = px(1500)}),
               {winCenter().x, (winCenter().y - px(400)) / 2});
    holdCountersBefore(coins);
    beBusy(0.6f);
    return true;
}

void PigBonusLayer::dismiss() {
    // The exchange returns the old value, so the first tap finds false and opens the bank, and the
    // second finds true and collects.
    if (std::exchange(opened, true)) return collect();
    if (pig) pig->play("Open", false);
    beBusy(0.6f);
}

void PigBonusLayer::collect() {
    // Tells onExit that the counters are released here, so that they are not released twice.
    collected = true;
    // Stays invisible and only marks where the flying coins start.
    Node* start = addChildAt(frameSprite("TopInfoNode/coin.png"), winCenter());
    start->setVisible(false);
    releaseCounters();
    if (auto* store = dynamic_cast<BuyCoinAlert*>(getParent()))
        store->playCoinFlyAni(start);
    else if (auto* screen = dynamic_cast<BonusCollectAniDelegate*>(getParent()))
        screen->playCollectAni(start, CollectAniType::Coins, true);
    leaveAfter(1.5f, finishCallback);
}

void PigBonusLayer::onExit() {
    // Covers a layer that is taken away before the second tap, which would otherwise leave the
    // counters held.
    if (!collected) releaseCounters();
}

}  // namespace game
