#pragma once

namespace game {

/// Counts the uses of something that is limited per local calendar day.
struct DailyCounter {
    double lastTime = 0;  ///< The last use; 0 is never.
    int count = 0;        ///< The uses on the day of `lastTime`.

    /// Today's uses. A count left from another day is forgotten.
    int today();
    int remaining(int limit);
    /// The seconds until the next use: the rest of the cool-down, or of the day once the limit is reached.
    double coolTime(int limit, int coolDown);
    /// Counts one use now.
    void record();
};

}  // namespace game
