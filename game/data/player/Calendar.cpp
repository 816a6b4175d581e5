/*
 * Answers questions about local days and hours from the device's clock, and passes on the time of
 * the online service, which is kept apart from it.
 */
#include "game/data/player/Calendar.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "game/Prelude.h"
#include "vantrel2d/service/VLDate.h"
#include "vantrel2d/service/VLDateOnline.h"

namespace game {

double currentTime() { return clocks::wall(); }

bool isToday(double time) {
    // Covers the -1 that some records use for never, as well as 0.
    if (time <= 0) return false;
    const VLDate today;
    const VLDate* date = VLDate::createWithSecondsSince1970(time);
    return date->getYear() == today.getYear() && date->getMonth() == today.getMonth() &&
           date->getDay() == today.getDay();
}

double midnightAfter(double time) {
    std::tm fields = VLDate::createWithSecondsSince1970(time)->loadTimestruct();
    // mktime puts a day past the end of the month right: 32 January becomes 1 February.
    ++fields.tm_mday;
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    fields.tm_isdst = -1;  // summer time may begin or end before then
    return static_cast<double>(std::mktime(&fields));
}

double secondsUntilMidnight() {
    const double now = currentTime();
    return midnightAfter(now) - now;
}

int hoursAheadOfUtc() {
    constexpr int kHoursPerDay = 24;
    const VLDate now;
    const auto utcHour = static_cast<std::int64_t>(now.getSecondsSince1970()) % kSecondsPerDay / kSecondsPerHour;
    // The two hours may lie on different dates, so the difference is brought back by a day. Local
    // 1 and UTC 23 give -22, which becomes 2; local 20 and UTC 4 give 16, which becomes -8.
    const int ahead = now.getHour() - static_cast<int>(utcHour);
    if (ahead > kHoursPerDay / 2) return ahead - kHoursPerDay;
    return ahead < -kHoursPerDay / 2 ? ahead + kHoursPerDay : ahead;
}

bool isServerTimeKnown() { return VLDateOnline::isUpdated(); }
double serverTime() { return VLDateOnline::serverDate()->getSecondsSince1970(); }

}  // namespace game
