#pragma once

#include "game/config/ScenarioID.h"

// The story scenes that the home screen singles out, and what they are tied to.

namespace game::story {

inline constexpr ScenarioID kNone = 0;
/// Leads into the tutorial of the first slot, and counts as played only once that slot is furnished.
inline constexpr ScenarioID kWelcome = 1;
/// Leads into the first level.
inline constexpr ScenarioID kOffToWork = 2;

inline constexpr ScenarioID kCat = 3;
inline constexpr int kCatRoom = 1;
/// How many slots must be furnished before the cat moves in.
inline constexpr int kCatSlotCount = 13;

inline constexpr ScenarioID kPopcorn = 14;
inline constexpr int kPopcornRoom = 10;
inline constexpr int kPopcornSlot = 10;

/// Whether the scene introduces a room, and so ends with the room's design.
constexpr bool endsWithDesign(ScenarioID id) { return id >= 4 && id <= 30 && id != 6 && id != kPopcorn; }

}  // namespace game::story
