#pragma once

#include <string>

namespace vantrel2d {

/// Durations as short texts of the current language. For one day and twelve hours:
///
///     localizedDays             "1.5 days"
///     localizedDaysNumber       "1.5"
///     localizedUnitDays         "days"
///     localizedDaysShort        "1.5d"
///     localizedUnitDaysShort    "d"
///     localizedDaysHours        "1 day 12 hours"
///     localizedDaysHoursShort   "1d 12h"
class VLTimerUtil {
public:
    VLTimerUtil() = delete;

    static constexpr char kLocalizedFile[] = "Text/VLDateText/VLDateText.plist";
    static constexpr char kLocalizedKeyDay[] = "Day";
    static constexpr char kLocalizedKeyDays[] = "Days";
    static constexpr char kLocalizedKeyDaysShort[] = "Days.Short";
    static constexpr char kLocalizedKeyHour[] = "Hour";
    static constexpr char kLocalizedKeyHours[] = "Hours";
    static constexpr char kLocalizedKeyHoursShort[] = "Hours.Short";
    static constexpr char kLocalizedKeyMinute[] = "Minute";
    static constexpr char kLocalizedKeyMinutes[] = "Minutes";
    static constexpr char kLocalizedKeyMinutesShort[] = "Minutes.Short";
    static constexpr char kLocalizedKeySecond[] = "Second";
    static constexpr char kLocalizedKeySeconds[] = "Seconds";
    static constexpr char kLocalizedKeySecondsShort[] = "Seconds.Short";

    /// Whether the current language puts a space between a number and its word.
    static bool hasSpace();
    /// Whether it writes a decimal comma.
    static bool isCommaFloat();

    /// Each carries whole major units out of the minor one.
    static void normalizeDays(int& days, int& hours) { normalize(kDays, days, hours); }
    static void normalizeHours(int& hours, int& minutes) { normalize(kHours, hours, minutes); }
    static void normalizeMinutes(int& minutes, int& seconds) { normalize(kMinutes, minutes, seconds); }

    static std::string localizedDays(int days, int hours) { return longText(kDays, days, hours); }
    static std::string localizedDaysNumber(int days, int hours) { return number(kDays, days, hours); }
    static std::string localizedUnitDays(int days, int hours) { return unitWord(kDays, days, hours); }
    static std::string localizedDaysShort(int days, int hours) { return shortText(kDays, days, hours); }
    static std::string localizedDaysHours(int days, int hours) { return combinedLong(kDays, days, hours); }
    static std::string localizedDaysHoursShort(int days, int hours) { return combinedShort(kDays, days, hours); }
    static std::string localizedUnitDaysShort(int, int) { return word(kLocalizedKeyDaysShort); }

    static std::string localizedHours(int hours, int minutes) { return longText(kHours, hours, minutes); }
    static std::string localizedHoursNumber(int hours, int minutes) { return number(kHours, hours, minutes); }
    static std::string localizedUnitHours(int hours, int minutes) { return unitWord(kHours, hours, minutes); }
    static std::string localizedHoursShort(int hours, int minutes) { return shortText(kHours, hours, minutes); }
    static std::string localizedHoursMinutes(int hours, int minutes) { return combinedLong(kHours, hours, minutes); }
    static std::string localizedHoursMinutesShort(int hours, int minutes) {
        return combinedShort(kHours, hours, minutes);
    }
    static std::string localizedUnitHoursShort(int, int) { return word(kLocalizedKeyHoursShort); }

    static std::string localizedMinutes(int minutes, int seconds) { return longText(kMinutes, minutes, seconds); }
    static std::string localizedMinutesNumber(int minutes, int seconds) { return number(kMinutes, minutes, seconds); }
    static std::string localizedUnitMinutes(int minutes, int seconds) { return unitWord(kMinutes, minutes, seconds); }
    static std::string localizedMinutesShort(int minutes, int seconds) { return shortText(kMinutes, minutes, seconds); }
    static std::string localizedMinutesSeconds(int minutes, int seconds) {
        return combinedLong(kMinutes, minutes, seconds);
    }
    static std::string localizedMinutesSecondsShort(int minutes, int seconds) {
        return combinedShort(kMinutes, minutes, seconds);
    }
    static std::string localizedUnitMinutesShort(int, int) { return word(kLocalizedKeyMinutesShort); }

    static std::string localizedSeconds(int seconds) { return count(kSeconds, seconds); }
    static std::string localizedSecondsNumber(int seconds) { return std::to_string(seconds); }
    static std::string localizedUnitSeconds(int seconds) { return word(seconds > 1 ? kSeconds.many : kSeconds.one); }
    static std::string localizedSecondsShort(int seconds) { return shortCount(kSeconds, seconds); }
    static std::string localizedUnitSecondsShort(int) { return word(kLocalizedKeySecondsShort); }

private:
    /// The keys of a unit's words, and how it divides.
    struct Unit {
        const char* one;
        const char* many;
        const char* abbreviation;
        const Unit* minor;
        int base;
    };
    static constexpr Unit kSeconds{kLocalizedKeySecond, kLocalizedKeySeconds, kLocalizedKeySecondsShort, nullptr, 0};
    static constexpr Unit kMinutes{kLocalizedKeyMinute, kLocalizedKeyMinutes, kLocalizedKeyMinutesShort, &kSeconds, 60};
    static constexpr Unit kHours{kLocalizedKeyHour, kLocalizedKeyHours, kLocalizedKeyHoursShort, &kMinutes, 60};
    static constexpr Unit kDays{kLocalizedKeyDay, kLocalizedKeyDays, kLocalizedKeyDaysShort, &kHours, 24};

    static std::string word(const char* key);
    static std::string count(const Unit& unit, int amount);
    static std::string shortCount(const Unit& unit, int amount);

    static void normalize(const Unit& unit, int& major, int& minor);
    static std::string number(const Unit& unit, int major, int minor);
    static std::string unitWord(const Unit& unit, int major, int minor);
    static std::string longText(const Unit& unit, int major, int minor);
    static std::string shortText(const Unit& unit, int major, int minor);
    static std::string combinedLong(const Unit& unit, int major, int minor);
    static std::string combinedShort(const Unit& unit, int major, int minor);
};

}  // namespace vantrel2d
