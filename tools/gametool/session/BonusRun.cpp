/*
 * Brings the player to the daily bonus and the roulette by moving the session's clock, then works
 * the dialogs by taps on the home screen. claimDays() is the exception: it works on the bonus data
 * alone and opens nothing. A spin takes two calls, startSpin() and then collectSpin(), which needs
 * the dialog that the first left open.
 */
#include "tools/gametool/session/BonusRun.h"

#include <stdexcept>

#include "game/data/player/Calendar.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/roulette/RouletteAlert.h"
#include "tools/gametool/session/HomeRun.h"

namespace gametool {
namespace {

// The stamps take the time that the skip has reached, so they must follow it; made earlier, they
// would lie the whole skip in the past.
void skipQuietly(Session& session, double seconds) {
    session.skipTime(seconds);
    DataManager::currentUser()->setLatestAutoPopDailyBonusTime(currentTime());
    DataManager::currentUser()->setLatestAutoPopRouletteTime(currentTime());
}

// The cast is unchecked, so Dialog must be the class of the node called dialogName. The tap waits
// for an idle home screen, and the dialog is handed back after its entrance.
template <class Dialog>
Dialog* open(Session& session, const std::string& button, const std::string& dialogName) {
    waitUntilHomeIsIdle(session);
    session.tap(button);
    auto* dialog = static_cast<Dialog*>(session.waitFor(dialogName));
    session.waitUntil([dialog] { return !dialog->isShowing(); });
    return dialog;
}

}  // namespace

void skipDays(Session& session, int days) { skipQuietly(session, days * kSecondsPerDay); }

void claimDays(Session& session, int days) {
    if (!session.waitUntil(isServerTimeKnown)) throw std::runtime_error("the time service does not answer");
    DailyBonusData& bonus = *DataManager::currentUser()->getDailyBonusData();
    for (int day = 0; day < days; ++day) {
        // Runs on each new day before the claim. For 3 days it claims today, tomorrow and the day
        // after, and the last skip ends on the fourth day.
        bonus.checkShouldRestDailyBonus();
        bonus.claimReward();
        skipDays(session);
    }
}

DailyBonusAlert* openDailyBonus(Session& session) { return open<DailyBonusAlert>(session, "daily", "DailyBonusAlert"); }

RouletteAlert* openRoulette(Session& session) { return open<RouletteAlert>(session, "roulette", "RouletteAlert"); }

RouletteAlert* startSpin(Session& session) {
    // One second more than the remaining cool-down, so that it has run out when the dialog opens.
    skipQuietly(session, DataManager::currentUser()->getRouletteData()->getWatchVideoForRouletteCoolTime() + 1);
    RouletteAlert* roulette = openRoulette(session);
    session.tap("RouletteAlert>watch");
    // Slot 0 means that there is no result yet, so the wait ends once the wheel has one.
    if (!session.waitUntil([roulette] { return roulette->getResultSlot() != 0; }))
        throw std::runtime_error("the wheel does not start");
    return roulette;
}

void collectSpin(Session& session) {
    const auto isOver = [&] { return !session.find("RouletteAlert"); };
    // One spin may need several taps, so it taps again after each wait of up to a second that ends
    // with the dialog still there.
    do {
        session.tap("RouletteAlert>collect");
    } while (!session.waitUntil(isOver, 1));
}

}  // namespace gametool
