/*
 * Tests dates and timers in a fixed time zone with daylight saving. The fixture sets TZ before a
 * test and restores it afterwards, because the zone belongs to the whole process and would
 * otherwise leak into other tests. Most cases start from the same date and change it step by step,
 * so the lines within a test depend on their order.
 */
#include <cstdlib>

#include "engine/core/Clock.h"
#include "tests/vantrel2d/service/ServiceTest.h"
#include "vantrel2d/service/VLDate.h"
#include "vantrel2d/service/VLDateTimer.h"
#include "vantrel2d/value/VLCoder.h"

namespace vantrel2d {
namespace {

/// In Central Europe, where in 2025 the clocks go forward on 30 March and back on 26 October.
struct Dates : ServiceTest {
    Dates() {
        if (const char* zone = std::getenv("TZ")) formerZone = zone;
        // In this POSIX notation the sign is reversed: CET-1 is one hour ahead of UTC. M3.5.0 is
        // the last Sunday of March, and the /3 puts the change in October at 3:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~Dates() override {
        // A TZ that was not set before is removed again, not left empty.
        formerZone ? setenv("TZ", formerZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> formerZone;
    /// Monday 10 March 2025, 13:00.
    VLDate& date = *VLDate::createWithSecondsSince1970(1741608000);
};

TEST_F(Dates, FieldsAreLocalAndCarryOver) {
    EXPECT_EQ(date.getString(), "2025-03-10 13:00:00");
    EXPECT_EQ(date.getWeekday(), 1);
    // One day back, plus half a second, is Sunday 9 March. Sunday is 7, not 0.
    date += -86400 + 0.5;
    EXPECT_EQ(date.getWeekday(), 7);
    // Day 0 of March is the last day of February. The setter also drops the half second, as the
    // fraction below shows.
    date.setDay(0);
    EXPECT_EQ(date.getString(VLDate::StringFormat::Date), "2025-02-28");
    EXPECT_EQ(std::fmod(date.getSecondsSince1970(), 1), 0);
    // Month 13 of 2025 carries over to January 2026.
    date.setMonth(13);
    EXPECT_EQ(date.getString(), "2026-01-28 13:00:00");
}

TEST_F(Dates, SettersKeepTheTimeOfDayAcrossADaylightSavingChange) {
    date.setDay(30);
    EXPECT_EQ(date.getString(), "2025-03-30 13:00:00");
    date.setHour(0);
    EXPECT_EQ(date.getString(), "2025-03-30 00:00:00");
}

TEST_F(Dates, SetterStaysInItsOwnReadingOfARepeatedHour) {
    // Midnight UTC on 26 October 2025, which is 2:00 in summer time. An hour later the clocks show
    // 2:00 again, in winter time, and setting the minute must not jump from one to the other.
    constexpr double kFirstTwoOClock = 1761436800;
    for (const double start : {kFirstTwoOClock, kFirstTwoOClock + 3600}) {
        VLDate* repeated = VLDate::createWithSecondsSince1970(start);
        ASSERT_EQ(repeated->getHour(), 2);
        repeated->setMinute(30);
        EXPECT_EQ(repeated->getSecondsSince1970(), start + 1800);
    }
}

TEST_F(Dates, NullIsNeitherBeforeNorAfter) {
    const VLDate* none = nullptr;
    EXPECT_FALSE(date <= none || date >= none || date == none);
    EXPECT_TRUE(date < date + 1 && date + 1 >= &date && date <= date);
    // Without a base date the result is the present, and the 60 seconds are ignored.
    EXPECT_EQ(*VLDate::createWithSinceDate(none, 60) - VLDate::now(), 0);
}

TEST_F(Dates, ArchiveKeepsTheFractionAndSurvivesNonsense) {
    date += 0.25;
    VLCoder coder;
    // An empty archive gives the present time.
    EXPECT_TRUE(*coder.build<VLDate>() == VLDate::now());
    date.encodeWithCoder(&coder);
    EXPECT_EQ(coder.decodeDoubleForKey("s"), 1741608000.25);
    EXPECT_TRUE(*coder.build<VLDate>() == date);

    // Far beyond any calendar, the value ends up in the year 1900.
    coder.encode("s", 1e300);
    EXPECT_EQ(coder.build<VLDate>()->getYear(), 1900);
}

TEST_F(Dates, TimersIgnoreTheWallClock) {
    const VLDateTimer start;
    clocks::advance(2.5);
    clocks::setWall(0);
    // Null stands for now, which is 2.5 seconds after the start, although the wall clock was set
    // back to 0.
    EXPECT_EQ(start - nullptr, -2.5);
    // Unlike a date, a timer without a base adds the interval to now: 2.5 + 60 - 2 = 60.5.
    EXPECT_EQ(*VLDateTimer::createWithSinceDate(nullptr, 60) - (start + 2), 60.5);
}

}  // namespace
}  // namespace vantrel2d
