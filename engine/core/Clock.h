#pragma once

/// The three clocks, in seconds. They are the system's until a tool or a test makes them virtual.
namespace engine::clocks {

/// Since 1970; the player can set it.
double wall();
/// Since some moment of this run; never goes back.
double steady();
/// Since the machine started, sleep included; setting the wall clock does not move it.
double boot();

/// Noon UTC on 10 March 2025.
inline constexpr double kDefaultVirtualWall = 1741608000;

/// From now on the clocks move only through `advance`. They outlast `destroySingletons`, as real ones outlast a
/// restart.
void useVirtual(double wallSeconds = kDefaultVirtualWall, double bootSeconds = 1000);
void useSystem();
bool isVirtual();
/// Lets time pass on all virtual clocks; does nothing to the system's. The director calls it for each step.
void advance(double seconds);
/// Sets the virtual wall clock alone, as a player would in the system's settings.
void setWall(double wallSeconds);

}  // namespace engine::clocks
