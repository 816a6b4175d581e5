// From the target banner, by way of the preview and the boosters, to the first move.

#include <algorithm>

#include "engine/action/Actions.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/data/player/ConstantRes.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/level/BoosterEffectLayer.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "game/level/LevelBanners.h"
#include "game/level/Pan.h"

namespace game {
namespace {

// Leads the run from the target banner to the start of the rules, each step starting the next
// through a delay or a callback. The preview goes backwards along the chain of pages, from the
// current page to the start page, sliding between them on a timer. After the start page come the
// booster effects, if there are any, and then prepareGameFinished(), where both ways meet. The
// flags targetBannerShown and targetBannerDismissible let the banner come and go only once.
constexpr float kBreathSeconds = 0.4f;
constexpr float kLeastBannerSeconds = 1.5f;
constexpr char kPreviewTimer[] = "preview";

}  // namespace

void GameLayer::prepareGame() {
    runAction(after(kBreathSeconds, [this] { showTargetAlert(); }));
}

void GameLayer::showTargetAlert() {
    // The exchange sets the flag and returns its old value, so a second call stops here.
    if (std::exchange(targetBannerShown, true)) return;
    targetBanner = addChild(make<TargetBanner>(gameData->getLevelCfg()), LevelZ::Hud);
    targetBanner->enteredCallback = [this] { dismissTargetAlert(); };
    // Left alone, the banner goes at the later of two moments, its entry and 1.5 s. Having entered
    // at 1 s it leaves at 1.5 s; entering at 2 s, it leaves then through enteredCallback. A touch
    // after 1.5 s need not wait for the entry.
    runAction(after(kLeastBannerSeconds, [this] {
        targetBannerDismissible = true;
        if (targetBanner->hasEntered()) dismissTargetAlert();
    }));
}

void GameLayer::dismissTargetAlert() {
    // Uses up the permission, so later calls do nothing. While the flag is true targetBanner is
    // set, as only this method clears it.
    if (!std::exchange(targetBannerDismissible, false)) return;
    std::exchange(targetBanner, nullptr)->leave();
    // Set before the short delay, so touches during it already hurry the preview instead of
    // reaching the board.
    previewing = true;
    if (GamePageLayer* page = getPlayingPage()) page->hideOutNotClipSprite();
    runAction(after(kBreathSeconds, [this] { previewCurrentGamePageCheckpoints(); }));
}

void GameLayer::previewCurrentGamePageCheckpoints() {
    showPlayingMask();
    if (GamePageLayer* page = getPlayingPage()) page->previewAllCheckpoint();
}

void GameLayer::gamePageLayerPreviewFinished(GamePageLayer* page) {
    const int number = page->getGamePageData()->getPage();
    // The start page is the last one previewed, and the run can go on from here.
    if (number == getStartPage()) {
        previewing = false;
        doBoosterEffects();
        return;
    }
    // The page before this one is found from the start, so that a page outside the chain cannot lead the preview astray.
    previewTargetPage = getStartPage();
    // With the chain 1, 2, 3 and page 3 just previewed, the search starts at 1, steps to 2 and
    // stops there, since the next page of 2 is 3.
    while (gameData->getGamePageData(previewTargetPage)->getNextPage() != number) {
        previewTargetPage = gameData->getGamePageData(previewTargetPage)->getNextPage();
    }
    showAllPages();
    schedule(kPreviewTimer, [this](float dt) { updateForGamePagePreviewMove(dt); });
}

void GameLayer::updateForGamePagePreviewMove(float dt) {
    // True one tick after the page has arrived, as the last line of this method makes the target
    // the current page.
    if (gameData->getCurrentPage() == previewTargetPage) {
        showOnlyPlayingPage();
        // Each slide starts from rest.
        previewSpeed = 0;
        unschedule(kPreviewTimer);
        previewCurrentGamePageCheckpoints();
        return;
    }
    // The run's data is handed over anew on every tick, so that what hurryPreview() raises can
    // count in the middle of a slide.
    previewSpeed = accelerated(previewSpeed, *gameData);
    const Vec2 target = offsetToCentre(*pageLayers.at(previewTargetPage));
    pagesNode->setPosition(stepTowards(pagesNode->getPosition(), target, previewSpeed * dt));
    if (pagesNode->getPosition() == target) gameData->setCurrentPage(previewTargetPage);
}

void GameLayer::hurryPreview() {
    // Each touch adds a fifth, up to twice the base. From a base of 100 the values go 120, 144,
    // 172.8 and then 200.
    const auto raised = [](float value, float base) { return std::min(1.2f * value, 2 * base); };
    GameData& run = *gameData;
    run.setCurrentGamePageMaxSpeed(raised(run.getCurrentGamePageMaxSpeed(), ConstantRes::getGamePageMoveSpeed()));
    run.setCurrentGamePageAcc(raised(run.getCurrentGamePageAcc(), ConstantRes::getGamePageMoveAcceleration()));
}

void GameLayer::doBoosterEffects() {
    if (gameData->getSelecterBoosters().empty() && gameData->getEffectFromPreVideo() == EffectType::None) {
        prepareGameFinished();
        return;
    }
    removeChild(boosterEffectLayer);
    auto* show = boosterEffectLayer = addChild(make<BoosterEffectLayer>(gameData.get()), LevelZ::BoosterEffects);
    show->didEffectFinishCallback = [this] { boosterEffectLayerDidEffectFinish(); };
    // The callbacks stay bound to the board that is playing now. Without one the show still runs
    // and still reports its end.
    if (CandyLayer* board = getPlayingCandyLayer()) {
        show->randomSpecialCakesCallback = [board] { return board->boosterEffectLayerRandomSpecialCakes(); };
        show->randomSuperCakeCallback = [board] { return board->boosterEffectLayerRandomSuperCake(); };
        show->preEffectCallback = [board] { return board->boosterEffectLayerPreEffect(); };
        show->doubleMissileCallback = [board] { board->boosterEffectLayerDoubleMissile(); };
        show->showEffectSpriteCallback = [board](CandySprite* candy) { board->showEffectSpriteAfterBoosterAniEnd(candy); };
    }
    // Called last, so that every callback is in place should the show end at once.
    show->doBoosterEffects();
}

void GameLayer::boosterEffectLayerDidEffectFinish() {
    removeChild(std::exchange(boosterEffectLayer, nullptr));
    prepareGameFinished();
}

void GameLayer::prepareGameFinished() {
    gameData->resetGirlBusyCount();
    // The rules start before the guide, so a guide opens over a run that has already begun.
    rules().startGame();
    const GuideID guide = DataManager::currentUser()->shouldGuideLevel(gameData->getLevelID());
    if (guide != GuideID::None) startGuide(guide);
}

}  // namespace game
