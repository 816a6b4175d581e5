/*
 * Compares calendar days and turns seconds into countdown texts. The isSameDay overloads convert
 * numbers to dates one at a time until the version for two dates decides. Both countdown styles
 * share the same clock below one day and differ in their wording from one day on.
 */
#include "game/ui/DateUtils.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/data/player/Calendar.h"
#include "game/ui/AutoLocalizeLabel.h"
#include "vantrel2d/service/VLTimerUtil.h"

namespace game {

bool DateUtils::isSameDay(const VLDate* first, const VLDate* second) {
    return first && second && first->getDay() == second->getDay() && first->getMonth() == second->getMonth() &&
           first->getYear() == second->getYear();
}

bool DateUtils::isSameDay(double first, const VLDate* second) {
    return isSameDay(VLDate::createWithSecondsSince1970(first), second);
}

bool DateUtils::isSameDay(double first, double second) {
    return isSameDay(first, VLDate::createWithSecondsSince1970(second));
}

std::string DateUtils::getCountDownStringDaysHours(int seconds) {
    // Negative values take this way too, and localizedCountdown raises them to 0, which reads
    // "00:00:00".
    if (seconds < kSecondsPerDay) return localizedCountdown(seconds, false);
    return getCountDownStringDaysHours(seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
}

std::string DateUtils::getCountDownStringDaysHours(int days, int hours) {
    const std::string count = std::to_string(days);
    if (days >= 2) return count + uiText("Common.Days");
    if (days < 1) return count;
    // One day and no full hour is shown with 1 hour, so this text never has a 0 in it.
    return count + uiText("Common.Day") + std::to_string(hours == 0 ? 1 : hours) + uiText("Common.Hours");
}

// 3725 seconds give "01:02:05", and 104400 seconds give one day and 5 hours. Exactly one day has
// no hours to show and takes the whole-day text, as do two days and more.
std::string DateUtils::localizedCountdown(int seconds, bool hideZeroHours) {
    seconds = std::max(seconds, 0);
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
    if (days == 0) {
        return getCountDownStringHoursMinutesSeconds(":", hours, seconds % kSecondsPerHour / kSecondsPerMinute,
                                                     seconds % kSecondsPerMinute, hideZeroHours);
    }
    if (days == 1 && hours > 0) return VLTimerUtil::localizedDaysHoursShort(days, hours);
    return VLTimerUtil::localizedDays(days, 0);
}

std::string DateUtils::getCountDownStringHoursMinutesSeconds(const std::string& separator, int hours, int minutes,
                                                             int seconds, bool hideZeroHours) {
    const std::string clock = format("%02d%s%02d", minutes, separator.c_str(), seconds);
    // Hours are dropped only when they are zero and the caller asks for it: 5 minutes 9 seconds is
    // then "05:09", otherwise "00:05:09".
    return hours <= 0 && hideZeroHours ? clock : format("%02d", hours) + separator + clock;
}

}  // namespace game
