#pragma once

namespace game {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// The device's time in seconds since 1970, the form in which the player's records keep every time.
double currentTime();

/// Whether the time falls on the present local calendar day. 0, which stands for never, does not.
bool isToday(double time);

/// The local midnight that ends the day of the given time.
double midnightAfter(double time);

/// The seconds left of the present local day.
double secondsUntilMidnight();

/// The local hour less the hour in UTC, from -12 to 12.
int hoursAheadOfUtc();

/// Whether the online time service has answered in this run.
bool isServerTimeKnown();

/// The time by that service, which the player cannot set.
double serverTime();

}  // namespace game
