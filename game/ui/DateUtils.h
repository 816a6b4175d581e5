#pragma once

#include <string>

#include "game/Prelude.h"
#include "vantrel2d/service/VLDate.h"

namespace game {

/// Calendar days, and the texts of countdowns.
class DateUtils {
public:
    DateUtils() = delete;

    /// By the local calendar. False if a date is null; numbers are seconds since 1970.
    static bool isSameDay(const VLDate* first, const VLDate* second);
    static bool isSameDay(double first, const VLDate* second);
    static bool isSameDay(double first, double second);

    /// A clock below one day, and from then on days and hours in the game's own words.
    static std::string getCountDownStringDaysHours(int seconds);
    static std::string getCountDownStringDaysHours(int days, int hours);
    /// A clock below one day, then "1d 5h", and whole days from two on.
    static std::string localizedCountdown(int seconds, bool hideZeroHours);
    static std::string getCountDownStringHoursMinutesSeconds(const std::string& separator, int hours, int minutes,
                                                             int seconds, bool hideZeroHours);
};

}  // namespace game
