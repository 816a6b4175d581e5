/*
 * Builds the screen shown after a won level and plays it as a timed sequence. init stores the run
 * and lays out stars, applause, score picture, button and rewards; didShow then starts the delayed
 * actions that reveal them and opens the menu near the end. The button's closeAction ends the
 * game, sends the rewards off if there are some, and goes home after a pause that covers their
 * flight. Parts that were not earned stay null pointers, which later steps test for.
 */
#include "game/dialogs/level/WinAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Text.h"
#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/elements/GameAnimationCache.h"
#include "game/home/BuildMainLayer.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "game/ui/ShineSprite.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr Sheet kWinSheet{"AlertLayer/Game/WinAlert"};

// Seconds from the dialog's appearance.
constexpr float kStarsTime = 0.8f;
constexpr float kScoreTime = 1.6f;
// Equals kScoreTime + kFadeSeconds (1.6 + 0.3), so the menu opens just as the button has finished
// fading in; change the three together.
constexpr float kReadyTime = 1.9f;
constexpr float kFadeSeconds = 0.3f;

// x and y are offsets from the middle of the container, and squatY replaces y on a squat screen.
// shineDelay runs from the call of showStar, not from the star's own landing.
struct StarSlot {
    const char* frame;
    float x, y, squatY;
    float dropHeight;
    float burstRotation;
    float shineDelay;
};

constexpr std::array kStarSlots{
    StarSlot{"WinAlert/star_left.png", -396, 272, -8, 1000, -25, 1.5f},
    StarSlot{"WinAlert/star.png", 4, 345, 65, 2000, 0, 3},
    StarSlot{"WinAlert/star_right.png", 396, 272, -8, 2000, 25, 4.5f},
};

/// Which star, counted from 0 in the direction of reading, lies in a slot.
int turnOf(int slot) { return byDirection(slot, 2 - slot); }

float screenRatio() { return VLResolutionManager::sharedInstance()->getPortraitScreenRatio(); }

void fadeInAfter(Node* node, float wait) {
    if (node) node->runAction(sequence(delay(wait), fadeIn(kFadeSeconds)));
}

void dropStar(ShineSprite* star, const StarSlot& slot, float wait) {
    // Read before the star is lifted, because the fall must end here. While falling, the star
    // shrinks from scale 5 to 1 in 0.2 s, then swells to 1.2 and settles at 1.
    const Vec2 rest = star->getPosition();
    star->setPosition(rest + px(0, slot.dropHeight));
    star->setScale(5);
    star->setOpacity(0);
    star->runAction(sequence(delay(wait), showSelf(),
                             together(sequence(scaleTo(0.2f, 1), scaleTo(0.08f, 1.2f), scaleTo(0.09f, 1)), fadeIn(0.2f),
                                      moveTo(0.2f, rest))));
    star->runAction(after(slot.shineDelay, [star] {
        star->startShine(1, 4.5f, kTransparent, kWhite.withAlpha(220), kTransparent, {0.3f, 0.5f, 0.7f});
    }));
}

Armature* makeStarBurst(const StarSlot& slot, float wait) {
    Armature* burst = GameAnimationCache::sharedInstance()->createArmature(GameAnimation::StarCollect);
    if (!burst) return nullptr;
    burst->setVisible(false);
    burst->setRotation(slot.burstRotation);
    burst->runAction(after(wait, [burst] {
        burst->setVisible(true);
        SoundManager::playEffect(SoundEffect::WinStar);
        GameAnimationCache::sharedInstance()->playAnimation(GameAnimation::StarCollect, burst, true);
    }));
    return burst;
}

}  // namespace

std::string WinAlert::getScoreNumString(int score) {
    std::string groups;
    // 1234567 first gives " 567" and leaves 1234, then " 234 567" and leaves 1, which goes in
    // front unpadded. The %03d keeps inner zeros: 1005 becomes "1 005".
    for (; score > 999; score /= 1000) groups = format(" %03d%s", score % 1000, groups.c_str());
    return std::to_string(score) + groups;
}

// Defined here, where GameData.h is included, because the header only forward-declares the type
// that its RefPtr member holds.
WinAlert::~WinAlert() = default;

bool WinAlert::init(GameData* run) {
    if (!run) return false;
    gameData = run;
    // The background covers the screen, so there is no outside.
    closeOnTapOutside = false;
    loadResources();
    if (!AlertBase::init()) return false;
    setAnimation(Animation::None);
    // Reads stars and rewards from gameData and fills the inherited containerNode and alertMenu,
    // so it has to follow both the assignment above and AlertBase::init.
    initUI();
    return true;
}

void WinAlert::loadResources() { loadSheets({kWinSheet, kTopInfoSheet, kAlertBaseSheet}); }

Node* WinAlert::getBGNode() { return makeBackground("AlertBG/WinAlertBG.webp"); }

float WinAlert::alertContainerScale() { return screenRatio() > 0.65f ? 0.9f : 1; }

// This limit is lower than the one for the container scale: a ratio of 0.6 takes the squat heights
// at full size, 0.75 takes them at scale 0.9.
bool WinAlert::isSquat() { return screenRatio() > 0.55f; }

int WinAlert::getStarCount() const { return std::max(gameData->getStars(), 1); }

Vec2 WinAlert::fromMiddle(float x, float y, float squatY) const {
    return containerNode->getContentCenter() + px(x, isSquat() ? squatY : y);
}

// Layout

void WinAlert::initUI() {
    // Cancels the container's scale for the background: at 0.9 it is enlarged about 1.11 times, so
    // it still covers the screen.
    bgNode->setScale(bgNode->getScale() / alertContainerScale());
    addStars();
    applauseAnimation = add(effects.skeleton(UISpineFileID::GirlPlaud), fromMiddle(0, 67, -213));
    if (applauseAnimation) applauseAnimation->setVisible(false);
    scorePicture = add(AutoLocalizeSprite::createWithSpriteFrameName("WinAlert/score.png"), fromMiddle(0, -108, -328));
    if (scorePicture) {
        scorePicture->setScale(1.1f);
        scorePicture->setOpacity(0);
    }
    addContinueButton();
    addRewards();
}

void WinAlert::addStars() {
    for (int i = 0; i < std::ssize(kStarSlots); ++i) {
        // With two stars, slots 0 and 1 are filled when reading from left to right, slots 2 and 1
        // when reading from right to left. The skipped slot stays null.
        if (turnOf(i) >= getStarCount()) continue;
        const StarSlot& slot = kStarSlots[i];
        stars[i] =
            add(ShineSprite::createWithSpriteFrameName(slot.frame), fromMiddle(slot.x, slot.y, slot.squatY), Z::Stars);
        if (stars[i]) stars[i]->setVisible(false);
    }
}

void WinAlert::addContinueButton() {
    Sprite* face = frameSprite(frameOf(Button::BigGreen));
    const LanguageFitNumber size = pxByLanguage(108, {{Lang::Russian, 99}, {Lang::Arabic, 117}, {Lang::Thai, 130}});
    addCaption(face, "WinAlert-continue", {.size = size, .effect = TextEffect::GreenButton},
               px(isChinese() ? 10 : byDirection(24, 0)));
    // hasRewards asks the run and not the reward icons, so it already answers correctly here,
    // before addRewards has made them. With rewards the button moves down to leave room for them.
    continueItem = alertMenu->addChildAt(makeButton(
                                             "continue", face, [this] { closeAction(); }, true),
                                         hasRewards() ? fromMiddle(0, -970, -1030) : fromMiddle(0, -700, -980));
    continueItem->setCascadeOpacity(true);
    continueItem->setOpacity(0);
}

// Appearing

void WinAlert::didShow() {
    AlertBase::didShow();
    if (applauseAnimation) {
        applauseAnimation->setVisible(true);
        applauseAnimation->setAnimation("Enter", false);
        applauseAnimation->addAnimation("Wait", true);
    }
    for (Node* node : {scorePicture, continueItem, silver.icon, coins.icon}) fadeInAfter(node, kScoreTime);
    runAction(after(kStarsTime, [this] { showStar(); }));
    showScore(kScoreTime);
    for (Node* sibling : getParent()->getChildren()) sibling->setVisible(sibling == this);

    alertMenu->setEnabled(false);
    runAction(after(kReadyTime, [this] { alertMenu->setEnabled(true); }));
}

void WinAlert::showScore(float wait) {
    auto* score = make<VLLabelSpriteFrame>(getScoreNumString(gameData->getScore()), "WinAlert/ScoreNum/");
    score->setCascadeOpacity(true);
    score->setSpaceCharacterWidth(std::trunc(px(20)));
    score->setCharacterOffset(px(-20, 0));
    score->setOpacity(0);
    fadeInAfter(add(score, fromMiddle(0, -270, -468)), wait);
    showRewardAmounts();
}

void WinAlert::showStar() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        if (!stars[i]) continue;
        const float wait = 0.5f * turnOf(i);
        // The burst takes the star's position before dropStar lifts the star away from it. Its
        // extra 0.2 s is the length of the fall, so it goes off on landing.
        add(makeStarBurst(kStarSlots[i], wait + 0.2f), stars[i]->getPosition(), Z::Bursts);
        dropStar(stars[i], kStarSlots[i], wait);
    }
}

// Leaving

void WinAlert::closeAction() {
    SoundManager::playButtonEffect();
    rules().exitGame(true);
    alertMenu->setEnabled(false);
    if (hasRewards()) showCollectAni();
    // The last flying piece lands after 1.23 s and has faded by 1.43 s, so 2 s lets the flight
    // finish before the scene changes.
    runAction(after(hasRewards() ? 2 : 0.1f, [this] { goToNextScene(); }));
}

void WinAlert::goToNextScene() {
    // Level 7 won with 3 stars against an earlier 2 calls goHome(8); an equal or lower count calls
    // goHome(0). As getStarCount is at least 1, an earlier 0 always counts as beaten.
    const bool hasNewStars = getStarCount() > gameData->getOriginLevelStar();
    BuildMainLayer::goHome(hasNewStars ? gameData->getLevelID() + 1 : 0);
}

}  // namespace game
