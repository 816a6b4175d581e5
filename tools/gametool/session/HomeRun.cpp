/*
 * Prepares a player for the home screen, brings that screen up and plays on it by touch.
 * openHome() starts the session, settles the player's data and only then launches the game. After
 * that, findHome() is the single place that looks the screen up, and the waits and touches go
 * through it. buildNextSlot() joins these steps into a whole purchase, checking the player's data
 * to see how far it has come.
 */
#include "tools/gametool/session/HomeRun.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/Stories.h"
#include "game/home/room/BuildRoomLayer.h"
#include "tools/gametool/session/Career.h"

namespace gametool {
namespace {

// With the wait of 0.25 after each tap, this gives up after about 50 seconds of the session's
// time.
constexpr int kMostTaps = 200;

/// Taps the middle of the screen until something has gone.
void tapAway(Session& session, const std::string& selector) {
    // Looks before it taps, so it does nothing if the selector is not on screen; buildNextSlot()
    // relies on that.
    for (int taps = 0; session.find(selector); ++taps) {
        if (taps == kMostTaps) throw std::runtime_error("taps do not end \"" + selector + "\"");
        session.tap(winCenter());
        session.wait(0.25);
    }
}

/// Drags, and holds still before letting go, so that the room does not glide on.
void dragRoom(Session& session, float distance) {
    // Starts half the distance to one side, which centres the drag: for 300 it runs from 150 left
    // of the middle to 150 right of it.
    const Vec2 from(winCenter().x - distance / 2, winSize().height * 0.4f);
    session.getHost().touch(TouchPhase::Began, from);
    // The first four moves cover a quarter of the way each, and the other sixteen repeat the end
    // point, which is the holding still.
    for (int i = 1; i <= 20; ++i) {
        session.step();
        session.getHost().touch(TouchPhase::Moved, from + Vec2(distance * std::min(i / 4.f, 1.f), 0));
    }
    session.getHost().touch(TouchPhase::Ended, from + Vec2(distance, 0));
    session.wait(0.1);
}

}  // namespace

void settlePlayer(int level) {
    UserData& user = *DataManager::currentUser();
    DataManager::sharedAppInfo()->setIsGDPR(true);
    user.setUnlockLevel(level);
    user.checkUnlockProp();
    user.setLatestAutoPopDailyBonusTime(currentTime());
    user.setLatestAutoPopRouletteTime(currentTime());
    user.getPigData()->setPigOpened(level > kPigUnlockLevel);
    user.getPigData()->setLastAutoPopFullTime(currentTime());

    CareerData& career = *user.getCareerData();
    // Must come before the stories are marked below, as an unplayed welcome is the sign that the
    // first slot is still to be built. A second call therefore leaves the room alone.
    if (!career.getScenarioPlayed(story::kWelcome)) furnishSlots(*career.getCurrentRoom(), 1);
    for (const ScenarioID id : {story::kWelcome, story::kOffToWork}) career.setScenarioPlayed(id);
    user.saveAllRooms();
    DataManager::saveDataManager();
}

BuildMainLayer* openHome(Session& session, int level) {
    session.start();
    settlePlayer(level);
    session.launch();
    return waitForHome(session);
}

BuildMainLayer* findHome() {
    // While scenes change there is no home screen to report, so callers do not get one that is
    // just coming or going.
    const Scene* scene = director().isChangingScene() ? nullptr : director().getRunningScene();
    const auto homes = scene ? scene->getChildren<BuildMainLayer>() : std::vector<BuildMainLayer*>{};
    return homes.empty() ? nullptr : homes.front();
}

BuildMainLayer* waitForHome(Session& session) {
    if (!session.waitUntil(findHome)) throw std::runtime_error("the home screen does not appear");
    return findHome();
}

void waitUntilHomeIsIdle(Session& session) {
    // Looks the screen up anew at each check, and its absence counts as not idle.
    if (!session.waitUntil([] { return findHome() && findHome()->isIdle(); }))
        throw std::runtime_error("the home screen does not come to rest");
}

void tapSlot(Session& session, int slotID) {
    const RoomBgLayer* picture = waitForHome(session)->getRoomLayer()->getRoomBgLayer();
    // A picture that is still moving would give a position that is out of date by the time of the
    // drag.
    session.waitUntil([&] { return picture->getContainer()->getActionCount() == 0; });
    const std::string name = format("slot%d", slotID);
    const float reach = winSize().width / 2;
    for (int drags = 0; drags < 5; ++drags) {
        // Positive when the slot is left of the middle, so the room is dragged right. On a screen
        // 640 wide, a slot at 900 is 580 off and is dragged by the limit of 320; one at 400 is
        // only 80 off, under 160, and is tapped where it is.
        const float away = winCenter().x - session.waitFor(name)->getWorldPosition().x;
        if (std::abs(away) < reach / 2) break;
        dragRoom(session, std::clamp(away, -reach, reach));
    }
    session.tap(name);
}

void readStory(Session& session) {
    // tapAway() would return at once if the story had not opened yet.
    session.waitFor("ScenarioLayer");
    tapAway(session, "ScenarioLayer");
}

void buildNextSlot(Session& session) {
    waitUntilHomeIsIdle(session);
    BuildMainLayer* home = findHome();
    const auto& slots = home->getRoomData()->getAllSlots();
    const auto open = std::ranges::find_if(slots, [](const auto& entry) { return !entry.second->getBuyed(); });
    if (open == slots.end()) throw std::runtime_error("the room has no slot left to buy");
    // Refers to the player's own record, so the checks below see it change as the slot is bought
    // and furnished.
    const BuildSlotData& slot = *open->second;

    tapSlot(session, slot.getSlotID());
    session.tap("SlotDetail");
    if (!slot.getBuyed()) throw std::runtime_error(format("slot %d was not sold", slot.getSlotID()));
    // Ends when the animation is over or the slot already has its item; only without an item is
    // there a choice to confirm.
    session.waitUntil([&] { return !home->getIsAnimating() || slot.isFurnished(); });
    if (!slot.isFurnished()) session.tap("confirm");

    const auto isOver = [&] { return home->isIdle() || home->isAlertDisplay(); };
    const auto wantsTaps = [&] { return session.find("ShowBoxBonusLayer") || session.find("ScenarioLayer"); };
    // The bonus box and the story may come one after the other, so each round waits for either, or
    // for the end, and taps away whichever is there.
    while (!isOver()) {
        if (!session.waitUntil([&] { return isOver() || wantsTaps(); }))
            throw std::runtime_error(format("the home screen is stuck after slot %d", slot.getSlotID()));
        tapAway(session, "ShowBoxBonusLayer");
        tapAway(session, "ScenarioLayer");
    }
}

}  // namespace gametool
