#pragma once

#include "tools/gametool/session/Session.h"

namespace game {
class DailyBonusAlert;
class RouletteAlert;
}  // namespace game

// The daily bonus and the roulette for tours and tests, from the home screen. What cannot be done is thrown.

namespace gametool {

/// Lets whole days pass, on which nothing opens by itself.
void skipDays(Session& session, int days = 1);
/// Claims so many daily bonuses in a row without the dialog, and goes on to the day after the last.
void claimDays(Session& session, int days);

// By real touches. The dialogs are returned once they have come in.

DailyBonusAlert* openDailyBonus(Session& session);
RouletteAlert* openRoulette(Session& session);
/// Waits out the cool-down, opens the roulette and watches its video; returns as the wheel starts.
RouletteAlert* startSpin(Session& session);
/// Collects all that the spin has won, and waits until the dialog has gone.
void collectSpin(Session& session);

}  // namespace gametool
