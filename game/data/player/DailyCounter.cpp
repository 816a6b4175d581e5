#include "game/data/player/DailyCounter.h"

#include <algorithm>

#include "game/data/player/Calendar.h"

namespace game {

int DailyCounter::today() {
    if (lastTime > 0 && !isToday(lastTime)) count = 0;
    return count;
}

int DailyCounter::remaining(int limit) { return std::max(limit - today(), 0); }

double DailyCounter::coolTime(int limit, int coolDown) {
    const double next = today() < limit ? lastTime + coolDown : midnightAfter(lastTime);
    return std::max(next - currentTime(), 0.0);
}

void DailyCounter::record() {
    // The count is read first: once the time is stamped, yesterday's count would pass for today's.
    count = today() + 1;
    lastTime = currentTime();
}

}  // namespace game
