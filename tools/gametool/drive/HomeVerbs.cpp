// The verbs and facts of the home screen.

#include "game/data/player/CareerData.h"
#include "game/home/BuildMainLayer.h"
#include "tools/gametool/drive/Facts.h"
#include "tools/gametool/drive/Script.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/HomeRun.h"

namespace gametool {
namespace {

// Without a number the home screen opens at `kSettledLevel`.
const Verb kHome("home", [](Session& session, Words& words) {
    openHome(session, words.atEnd() ? kSettledLevel : words.integer());
});

const Verb kSlot("slot", [](Session& session, Words& words) { tapSlot(session, words.integer()); });

const Verb kStory("story", [](Session& session, Words&) { readStory(session); });

// "build" furnishes one slot, "build 3" three, and "build room" goes on until the room is
// finished. That loop fetches the home screen anew before each slot, and builds nothing in a room
// that is finished already.
const Verb kBuild("build", [](Session& session, Words& words) {
    if (words.accept("room")) {
        while (!waitForHome(session)->getRoomData()->isRoomFinished()) buildNextSlot(session);
        return;
    }
    for (int left = words.atEnd() ? 1 : words.integer(); left > 0; --left) buildNextSlot(session);
});

const Fact kSlots(
    "slots", [](UserData& user) { return user.getCareerData()->getCurrentRoom()->getCurrentBuyedSlot(true); },
    [](UserData& user, int count) {
        furnishSlots(*user.getCareerData()->getCurrentRoom(), count);
        user.saveAllRooms();
    });

// Reads 0 also when there is no home screen, so "expect idle 1" waits for the screen to appear and
// then to settle.
const Fact kIdle("idle", [](UserData&) { return findHome() && findHome()->isIdle(); });

}  // namespace
}  // namespace gametool
