/*
 * Builds the dialog of a failed level on top of PreLevelAlert, adding a sad girl, the boosters and
 * a retry button. Both ways out end the failed run through the rules: willStartGame passes false
 * on the way to another try, and closeAction passes true on the way home. The retry button goes
 * through retryAction, which asks for a life before anything starts.
 */
#include "game/dialogs/level/FailAlert.h"

#include "engine/action/Actions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/dialogs/level/LevelLooks.h"
#include "game/home/BuildMainLayer.h"
#include "game/ui/PropMenuItem.h"

namespace game {
namespace {

using enum Lang;

// Names the skin of the girl's skeleton; anything but normal and hard gets "Pink".
const char* dressFor(LevelDifficulty difficulty) {
    if (difficulty == LevelDifficulty::Normal) return "Yellow";
    return difficulty == LevelDifficulty::Hard ? "Purple" : "Pink";
}

Sprite* makeRetryFace() {
    Sprite* face = frameSprite(frameOf(Button::BigGreen));
    const LanguageFitNumber size = pxByLanguage(
        130, {{SimpleChinese, 120}, {TraditionalChinese, 120}, {Russian, 120}, {German, 120}, {Indonesian, 120}});
    addCaption(face, "FailAlert-retry", {.size = size, .effect = TextEffect::GreenButton}, byDirection(px(19), 0.f));
    return face;
}

}  // namespace

FailAlert::~FailAlert() = default;

bool FailAlert::init(GameData* run) {
    if (!run) return false;
    // Set before the base init, so that getEndedRun has the run to give from then on.
    gameData = run;
    closeOnTapOutside = false;
    if (!PreLevelAlert::init(run->getLevelData())) return false;
    initUI();
    return true;
}

Node* FailAlert::getBGNode() { return makePanel(1.44f, difficulty); }

void FailAlert::initUI() {
    addLevelTitle(px(isChinese() ? 1718 : byDirection(1723, 1713)), px(byDirection(1755, 1735)), px(1660));
    addCloseButton(mirrored(px(1425, 1640)), difficulty);
    addSadGirl();
    addLabel("FailAlert-booster", {.size = px(80), .effect = bodyEffect(difficulty)}, centered(px(827)));
    addBoosters(px(588), px(410));
    for (PropMenuItem* item : boosterItems) {
        if (isTaughtHere(item->getBoostID())) item->setToGuide(true);
    }

    // Both layouts share this action, so a plain retry needs a life whether or not a video is
    // offered next to it.
    const auto retry = [this] { retryAction(); };
    if (isVideoOnOffer()) {
        addPlayAndWatch(px(234), retry);
    } else {
        alertMenu->addChildAt(makeButton("play", makeRetryFace(), retry, true), centered(px(234)));
    }
}

void FailAlert::addSadGirl() {
    addSprite(gradedPicture("BeginLevelAlert/fail_target_bg_", difficulty), centered(px(1045)))->setScale(2);

    Sprite* heart = addSprite("BeginLevelAlert/heart.png", px(479, 1343));
    heart->setScale(0.001f);
    // The heart waits 0.3 s, overshoots to 1.1 and settles at 1, all within 0.7 s.
    heart->runAction(sequence(delay(0.3f), easeSineOut(scaleTo(0.2f, 1.1f)), easeSineIn(scaleTo(0.2f, 1))));

    const std::string files = "AlertLayer/Game/GirlAniInFail/GirlAniInFail";
    // The skin and the looping animation are set only if add hands back a skeleton; without one
    // the dialog still opens, just without the girl.
    if (auto* girl = add(make<SkeletonAnimation>(files + ".json", files + ".atlas", px(1)), px(962, 971))) {
        girl->setSkin(dressFor(difficulty));
        girl->setAnimation("Wait", true);
    }
}

void FailAlert::retryAction() {
    // The life is asked for here and not in retryGame, which goes straight to startGame.
    if (requireLife()) retryGame(false);
}

void FailAlert::willStartGame() { rules().exitGame(false); }

void FailAlert::closeAction() {
    SoundManager::playButtonEffect();
    rules().exitGame(true);
    // The dialog is not dismissed here, so the menu is switched off to keep a second tap from
    // ending the run again while the game goes home.
    alertMenu->setEnabled(false);
    hideUnlockTips();
    BuildMainLayer::goHome();
}

}  // namespace game
