#pragma once

#include "tools/gametool/session/Session.h"

namespace game {
class BuildMainLayer;
}

// The home screen for tours, journeys and tests. What cannot be done is thrown.

namespace gametool {

/// Far enough for videos, the daily bonus, the roulette and the piggy bank.
inline constexpr int kSettledLevel = 35;

/// Makes the player one who is past the first minutes, at this level: consent is given, the first slot is built, and
/// nothing opens by itself today. Saves. The session must have been started.
void settlePlayer(int level = kSettledLevel);
/// Settles the player and starts the game through the splash. Whatever else was set before is kept.
BuildMainLayer* openHome(Session& session, int level = kSettledLevel);

/// The home screen if it is the running scene, or null.
BuildMainLayer* findHome();
BuildMainLayer* waitForHome(Session& session);
/// Waits until nothing is open or on its way there.
void waitUntilHomeIsIdle(Session& session);

// By real touches

/// Drags the room until the slot's button is in view, and taps it.
void tapSlot(Session& session, int slotID);
/// Taps through the story on screen.
void readStory(Session& session);
/// Buys the first open slot and confirms its first item, and sees the bonus box and the story through, if they follow.
/// Returns when the screen is idle or a dialog has opened.
void buildNextSlot(Session& session);

}  // namespace gametool
