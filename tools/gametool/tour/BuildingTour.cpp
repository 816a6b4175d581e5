// The home screen: a new player's first minutes, and building.

#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/ui/Layout.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

void pictureAfter(Tour& tour, double seconds, const std::string& name) {
    tour.wait(seconds);
    tour.picture(name);
}

/// Room 1 with so many slots built, its bonuses taken, and silver for more.
void openHomeWithSlots(Tour& tour, int count) {
    UserData& user = *DataManager::currentUser();
    // The room comes first, since the slots, bonuses and offset below are set on it. All this is
    // done before the home screen opens, so it is built from the finished data.
    RoomData& room = moveIntoRoom(1);
    furnishSlots(room, count);
    while (room.currentBonusSlotCanClaim()) room.claimCurrentBonus();
    room.setContentOffsetX(px(-1200));
    user.addSilver(2000);
    openHome(tour);
}

const TourStop kFirstRun("home", "tutorial", [](Tour& tour) {
    // A full launch instead of openHome, so that the consent dialog and the story come up as for a
    // new player.
    tour.launch();
    tour.tap("GDPRAlert>accept");
    readStory(tour);
    pictureAfter(tour, 1.2, "tutorial-slot");
    tour.tap("slot1");
    pictureAfter(tour, 1, "tutorial-price");
    // The price tag itself is the button that opens the choice of items.
    tour.tap("SlotDetail");
    pictureAfter(tour, 2.5, "tutorial-items");
    tour.tap("item2");
    pictureAfter(tour, 1, "tutorial-confirm");
    tour.tap("confirm");
    // Confirming the first item brings more story, which has to be read before the last picture.
    readStory(tour);
    pictureAfter(tour, 1.2, "tutorial-start");
});

const TourStop kBuilding("home", "building", [](Tour& tour) {
    openHomeWithSlots(tour, 8);
    pictureAfter(tour, 1, "building-room");
    // Eight slots are built, so the ninth is the next to buy.
    tapSlot(tour, 9);
    pictureAfter(tour, 1.5, "building-price");
    tour.tap("SlotDetail");
    pictureAfter(tour, 0.5, "building-silver");
    tour.tap("item3");
    pictureAfter(tour, 1, "building-items");
    // The choice moves from item 3 to item 2, and the second is the one confirmed.
    tour.tap("item2");
    tour.tap("confirm");
    pictureAfter(tour, 0.6, "building-progress");
    // Building takes its time, so this waits for the bonus layer itself; the pictures after it are
    // timed from its appearance.
    tour.waitFor("ShowBoxBonusLayer");
    pictureAfter(tour, 1, "building-bonus-box");
    pictureAfter(tour, 2.2, "building-bonus");
    tour.pressBack();
    pictureAfter(tour, 1, "building-rewards");
});

const TourStop kSlotStates("home", "slot-states", [](Tour& tour) {
    openHomeWithSlots(tour, 13);
    // The story has to be out of the way before the preview button and the slot can be tapped.
    readStory(tour);
    tour.wait(1.5);
    tour.tap("preview");
    tour.wait(1);
    tapSlot(tour, 14);
    pictureAfter(tour, 1, "slot-states");
});

}  // namespace
}  // namespace gametool
