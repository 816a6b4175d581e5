/*
 * Photographs the home screen in many states: its buttons, room preview, room list, dialogs,
 * prompts and story scenes. A visit usually puts the player's saved data into the state it wants,
 * opens the home, brings up a dialog by a tap or directly, then waits and takes a picture. The
 * visits share the current user's data and change it as they go, so the order of the steps within
 * a visit matters. The table at the end names the visits and registers them as stops.
 */
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/config/ConfigConstants.h"
#include "game/config/DataConfig.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/dialogs/BuyBuildItemAlert.h"
#include "game/home/dialogs/ChooseRoomAlert.h"
#include "game/home/dialogs/NotEnoughSilverAlert.h"
#include "game/home/dialogs/UnlockNewRoomAlert.h"
#include "game/home/widgets/ScenarioLayer.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

// Stories are numbered from 1 to this count, and visitStories expects a scenario config for each
// of them.
constexpr int kStoryCount = 30;

// Looks the user up at each call instead of keeping a reference, and needs a current user to
// exist.
UserData& player() { return *DataManager::currentUser(); }

void settleFor(Tour& tour, const std::string& picture, double seconds = 1) {
    tour.wait(seconds);
    tour.picture(picture);
}

/// With so many slots built, and the bonuses that they earn taken.
BuildMainLayer* openRoom(Tour& tour, int roomID, int slots, int level = kSettledLevel) {
    // The room is furnished and its bonuses are claimed before the home opens, so that the screen
    // is built from the finished state.
    RoomData& room = moveIntoRoom(roomID);
    furnishSlots(room, slots);
    while (room.currentBonusSlotCanClaim()) room.claimCurrentBonus();
    return openHome(tour, level);
}

// Shows the buttons three times: for a player at level 2, with as much as possible waiting to be
// claimed, and after those claims have been made.
void visitButtons(Tour& tour) {
    openRoom(tour, 1, 3, 2);
    settleFor(tour, "buttons-early");

    tour.getAnswers().remoteConfig["latest_client_version"] = "99.0.0";
    // Adds the whole maximum rather than the gap, which is enough to fill the bank whatever it
    // held before.
    player().getPigData()->addSavedCoins(player().getPigData()->getMaxCoin());
    while (player().getLives() > 0) player().useLife();
    // Follows the loop that uses up the lives, so the countdown is reset with none left.
    player().resetLifeCoolTime();
    player().addCoin(2450);
    openHome(tour, 128);
    // The higher client version set above brings up the update dialog, which has to be closed
    // before the buttons can be pictured.
    tour.tap("UpdateAlert>close");
    settleFor(tour, "buttons-all-due", 3);

    // From here the claims are taken and coins leave the bank, the reverse of the state set up
    // above. The home is then opened again to show it.
    player().getDailyBonusData()->claimReward();
    player().getRouletteData()->claimReward(1);
    player().getPigData()->addSavedCoins(-2500);
    player().rewardUnlimitedLivesTime(7200);
    player().addSilver(123456);
    openHome(tour, 1288);
    settleFor(tour, "buttons-waiting");
}

void visitPreview(Tour& tour) {
    // The 99 also marks the finished room, where the gift is not tapped, so this number and the
    // check in the loop must change together.
    for (const auto& [slots, name] : {std::pair{3, "preview"}, {12, "preview-last-bonus"}, {99, "preview-finished"}}) {
        openRoom(tour, 2, slots);
        tour.tap("preview");
        if (slots < 99) tour.tap("gift");
        settleFor(tour, name);
    }
    // Goes on from the last pass of the loop, whose finished preview is still open.
    tour.tap("design");
    settleFor(tour, "preview-design");
}

void visitHelp(Tour& tour) {
    openHome(tour);
    tour.tap("TopInfoNode>silver");
    settleFor(tour, "help", 2);
}

void visitRooms(Tour& tour) {
    openRoom(tour, 3, 4);
    // Set before the tap, so that the list finds the red dot when it opens.
    player().getCareerData()->setShowRoomReddot(2);
    tour.tap("rooms");
    settleFor(tour, "rooms", 1.5);
    // One drag covers 1600 units, from 900 below the centre to 700 above it, so twelve make 19200.
    // The longer wait after them lets the list come to rest.
    for (int drags = 0; drags < 12; ++drags) tour.drag(winCenter() - px(0, 900), winCenter() + px(0, 700));
    settleFor(tour, "rooms-end", 3);

    openRoom(tour, 2, 1);
    make<ChooseRoomAlert>(1, true)->showInNode(findHome());
    settleFor(tour, "rooms-guide", 1.5);
}

void visitUnlock(Tour& tour) {
    BuildMainLayer* home = openRoom(tour, 1, 8);
    make<UnlockNewRoomAlert>(player().getCareerData()->getBuilding(1)->getRoom(2))->showInNode(home);
    settleFor(tour, "unlock-wrapped", 1.2);
    // The same dialog as in the picture before, now 3.2 seconds old in all, by which time it has
    // unwrapped itself.
    settleFor(tour, "unlock-open", 2);

    openHome(tour);
    // There is no next room to pass, so the dialog gets null. The home is looked up again because
    // the pointer from above belongs to the earlier screen.
    make<UnlockNewRoomAlert>(nullptr)->showInNode(findHome());
    settleFor(tour, "unlock-coming-soon", 1.5);
    openHome(tour);
    make<UnlockNewRoomAlert>(nullptr, UnlockNewRoomTag::Update)->showInNode(findHome());
    settleFor(tour, "unlock-update", 1.5);
}

void visitSilver(Tour& tour) {
    openHome(tour);
    make<NotEnoughSilverAlert>(false)->showInNode(findHome());
    settleFor(tour, "silver");
    for (const bool passAll : {true, false}) {
        BuildMainLayer* home = openHome(tour);
        // Progress is set after the home has opened but before the dialog is made, so that the
        // dialog sees the last level passed with three stars.
        player().setUnlockLevel(kGameTotalLevelNum);
        player().getLevelData(kGameTotalLevelNum)->setLevelStars(3);
        make<NotEnoughSilverAlert>(passAll)->showInNode(home);
        settleFor(tour, passAll ? "silver-all-passed" : "silver-new-version");
        // Takes the stars back, so that the next pass does not open its home with the last level
        // already passed.
        player().getLevelData(kGameTotalLevelNum)->setLevelStars(0);
    }
}

void visitItemOffer(Tour& tour) {
    for (const auto& [level, name] : {std::pair{2, "buy-item-no-video"}, {kSettledLevel, "buy-item"}}) {
        BuildMainLayer* home = openHome(tour, level);
        // Lets the home finish its entrance before the dialog covers it.
        tour.wait(3);
        make<BuyBuildItemAlert>(home->getRoomData(), 2, 23)->showInNode(home);
        settleFor(tour, name);
    }
}

/// The short notes under the top bar, with the home's buttons beside them.
void visitPrompts(Tour& tour) {
    BuildMainLayer* home = openHome(tour, kSettledLevel);
    tour.wait(3);
    for (const auto& [type, name] :
         {std::pair{PromptType::ItemObtained, "prompt-item"}, {PromptType::MoreToCome, "prompt-more"}}) {
        home->showPrompt(type);
        settleFor(tour, name, 0.6);
        // Gives the first prompt time to leave before the second one appears in the same home.
        tour.wait(3);
    }
}

/// Shows the last line of each scene, once it has been typed.
void visitStories(Tour& tour) {
    BuildMainLayer* home = openRoom(tour, 1, 8);
    for (ScenarioID id = 1; id <= kStoryCount; ++id) {
        home->showScenario(id);
        tour.wait(1);
        // The cast is unchecked and relies on the name belonging to a ScenarioLayer.
        auto* story = static_cast<ScenarioLayer*>(tour.waitFor("ScenarioLayer"));
        // The loop below steps on until the current step equals this count. With four lines and
        // the first one showing as step 1, it calls nextStep three times.
        const auto lines = DataConfig::shareInstance()->getScenarioCfg(id)->getAllSteps().size();
        while (story->getCurrentStep() < static_cast<int>(lines)) story->nextStep();
        settleFor(tour, format("%02d", id), 5);
    }
}

const TourStop kStops[] = {
    {"home", "buttons", visitButtons},    {"home", "preview", visitPreview}, {"home", "help", visitHelp},
    {"home", "rooms", visitRooms},        {"home", "unlock", visitUnlock},   {"home", "silver", visitSilver},
    {"home", "buy-item", visitItemOffer}, {"home", "prompt", visitPrompts},  {"story", "scenes", visitStories},
};

}  // namespace
}  // namespace gametool
