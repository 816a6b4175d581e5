// What a furnished slot leads to: the progress bar, the room's bonuses, a story, the next room.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/config/ConfigConstants.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/Stories.h"
#include "game/home/dialogs/UnlockNewRoomAlert.h"
#include "game/home/room/ShowBoxBonusLayer.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/home/widgets/RoomProgressBar.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

/// The wait before a story or the next room is brought up.
constexpr float kBreathSeconds = 0.75f;

// The count is capped at the goal of the current bonus: 6 furnished slots against a goal of 5 show
// as 5 of 5.
void showProgress(RoomProgressBar& bar, const RoomData& room, int furnished, bool animated) {
    const int goal = room.getCurrentBonusSlot();
    bar.setProgress(std::min(furnished, goal), goal, animated);
}

}  // namespace

void BuildMainLayer::initTempProgress() {
    tempProgressNode = addChild(make<RoomProgressBar>(), Z::Overlay);
    // The bar's height above the bottom follows the safe edge only once that matters. With no edge
    // the second value is 370 and 420 wins; an edge of 40 makes it 450.
    const float overButtons = std::max(px(420), 2 * (px(185) + VLResolutionManager::getSafeBottomEdge()));
    tempProgressNode->setPosition(winCenter().x, overButtons + tempProgressNode->getHeight() / 2);
    tempProgressNode->addChild(frameSprite("BuildMainLayer/gift.png"))->setName("box");
    tempProgressNode->setVisible(false);
}

// Can be called while an earlier showing is still fading. The old actions are stopped so that they
// can't hide the bar again, and the opacity is reset because the last fade left it at zero. The
// bar then stays for 1.3 seconds and fades for 0.5. With 4 slots furnished it opens at 3, and
// progressArrived moves it to 4.
void BuildMainLayer::showTempProgress() {
    RoomProgressBar* bar = tempProgressNode;
    bar->stopAllActions();
    bar->setOpacity(255);
    bar->setVisible(true);
    bar->runAction(sequence(delay(1.3f), fadeOut(0.5f), hideSelf()));

    bar->refreshDirection();
    bar->getChildByName("box")->setPosition(centeredIn(bar, bar->getHeight() / 2 + px(10), px(618)));
    // It takes in the new item when the sparks arrive.
    showProgress(*bar, *roomData, roomData->getCurrentBuyedSlot(true) - 1, false);
}

// Expects room coordinates and a room that has stopped scrolling, since fromRoom converts them on
// the spot.
void BuildMainLayer::playProgressFlyPaticle(Vec2 slotPos) {
    // Taking the flag clears it, so this detour happens once per tutorial. endProgress comes first
    // because it turns the buttons on, and the story then turns them off.
    if (std::exchange(scenario2Pending, false)) {
        endProgress();
        showScenario(story::kOffToWork);
        return;
    }
    showTempProgress();
    const Vec2 from = fromRoom(slotPos);
    const Vec2 to = tempProgressNode->getPosition();
    constexpr float kWait = 0.2f;
    // Both sparks fly the same path and differ only in how long they stay after landing, which
    // lets their tails die out before they are removed.
    for (const auto& [kind, linger] : {std::pair{UIAnimationParticle::BuildProgressEnergy1, 0.35f},
                                       std::pair{UIAnimationParticle::BuildProgressEnergy2, 0.2f}}) {
        if (Node* sparks = addChildAt(UIAnimationLoader::sharedInstance()->getPartcile(kind), from, Z::Particles))
            sparks->runAction(sequence(delay(kWait), swoop(from, to), delay(linger), removeSelf()));
    }
    // Timed by the layer itself, so the progress goes on even if a spark couldn't be made. A swoop
    // of 0.6 lands at 0.8 seconds, and progressArrived follows at 0.95.
    runAction(sequence(after(kWait, [] { SoundManager::playEffect(SoundEffect::PropsUse); }),
                       after(swoopSeconds(from, to) + 0.15f, [this] { progressArrived(); })));
}

void BuildMainLayer::progressArrived() {
    showProgress(*tempProgressNode, *roomData, roomData->getCurrentBuyedSlot(true), true);
    // A claimable bonus keeps the screen busy for another half second, so the full bar is seen
    // before the box covers it. Otherwise the screen is released at once and a story may follow.
    if (roomData->currentBonusSlotCanClaim()) {
        runAction(after(0.5f, [this] {
            endProgress();
            showBonusBoxAni();
        }));
    } else {
        endProgress();
        showStoryOfProgress();
    }
}

// Releases what hideChooseItem locked for a first choice. It has to run before a box or a story is
// opened, as those switch the buttons off again for themselves.
void BuildMainLayer::endProgress() {
    isAnimating = false;
    setButtonEnabled(true);
    roomButtonLayer->refreshButton(roomData, true);
}

// The cat goes before the popcorn, and both before the slot's own story. If one of these two is
// due, scenarioAfterProgress is left as it is for a later call. The buttons are off during the
// short wait, and showScenario sets them afresh.
void BuildMainLayer::showStoryOfProgress() {
    const ScenarioID saved = isCatDue() ? story::kCat : isPopcornDue() ? story::kPopcorn : story::kNone;
    if (saved == story::kNone && scenarioAfterProgress == story::kNone) return;
    setButtonEnabled(false);
    runAction(after(kBreathSeconds, [this, saved] {
        if (saved != story::kNone)
            showAndSaveScenario(saved);
        else
            showScenario(std::exchange(scenarioAfterProgress, story::kNone));
    }));
}

void BuildMainLayer::showBonusBoxAni() {
    const RoomCfg* cfg = roomData->getRoomCfg();
    const int step = roomData->getCurrentBonusSlot();
    // A step without a reward opens no box and leaves the buttons as they were.
    if (!cfg || !cfg->getAllRewards().contains(step)) return;
    showBoxBonusLayer = addChild(make<ShowBoxBonusLayer>(cfg->getAllRewards().at(step)), Z::Overlay);
    showBoxBonusLayer->closeCallback = [this] { claimBuildBonus(); };
    setButtonEnabled(false);
}

void BuildMainLayer::claimBuildBonus() {
    // Clearing the member first makes a second close of the same box do nothing.
    const ShowBoxBonusLayer* box = std::exchange(showBoxBonusLayer, nullptr);
    if (!box) return;
    // Read before claimCurrentBonus changes the room's state; the buttons and the next room's
    // announcement both depend on this earlier answer.
    const bool finished = roomData->isRoomFinished();
    // Out of the queue, the box may already have been followed by a dialog or a story.
    setButtonEnabled(!isAutoPopping && !scenarioLayer && !finished);

    holdCounters();
    endTempShowSoon();
    roomData->claimCurrentBonus();
    roomButtonLayer->refreshButton(roomData, false);
    // A reward with no matching flight is passed over here; the claim itself has already been
    // made.
    for (const auto& [reward, icon] : box->getRewardIcons())
        if (const auto flight = collectAniTypeOf(reward)) playCollectAni(icon, *flight, false);

    // In a finished room the buttons stay off through this wait, and announceNextRoom decides
    // about them again.
    if (finished) runAction(after(kBreathSeconds, [this] { announceNextRoom(); }));
    if (scenarioAfterBonus != story::kNone) showScenario(std::exchange(scenarioAfterBonus, story::kNone));
}

void BuildMainLayer::announceNextRoom() {
    // Asked anew, since a story or a queued dialog may have opened during the wait.
    setButtonEnabled(!isAutoPopping && !scenarioLayer);
    const int nextID = roomData->getRoomID() + 1;
    BuildingData* building = DataManager::currentUser()->getCareerData()->getBuilding(roomData->getBuildingID());
    // After the last room there is no next one to look up, and the dialog is made with null
    // instead.
    make<UnlockNewRoomAlert>(nextID <= kGameTotalRoomNum ? building->getRoom(nextID) : nullptr)->showInNode(this);
}

}  // namespace game
