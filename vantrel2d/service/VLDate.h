#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "vantrel2d/value/VLCoding.h"

namespace vantrel2d {

/// A point in calendar time, in seconds since 1970. Its fields are those of the device's time zone.
class VLDate final : public VLCoding {
public:
    enum class StringFormat { DateTime = 0, Date = 1, Time = 2 };

    /// The current time.
    VLDate();
    /// A copy; the current time for null.
    explicit VLDate(const VLDate* other);

    static VLDate* now();
    static VLDate* createWithSecondsSinceNow(double seconds);
    static VLDate* createWithSecondsSince1970(double seconds);
    /// For a null date this is the current time, without the seconds.
    static VLDate* createWithSinceDate(const VLDate* date, double seconds);

    double getSecondsSince1970() const { return secondsSince1970; }
    void addSeconds(double seconds) { setSeconds(secondsSince1970 + seconds); }
    VLDate& operator+=(double seconds);
    VLDate operator+(double seconds) const { return VLDate(*this) += seconds; }

    /// Seconds from the other date to this one; from 1970 for null.
    double timeIntervalSinceDate(const VLDate* other) const { return other ? *this - *other : secondsSince1970; }
    double operator-(const VLDate* other) const { return timeIntervalSinceDate(other); }
    double operator-(const VLDate& other) const { return secondsSince1970 - other.secondsSince1970; }

    bool isEqual(const VLDate& other) const;
    bool operator==(const VLDate& other) const { return isEqual(other); }
    bool operator<(const VLDate& other) const { return secondsSince1970 < other.secondsSince1970; }
    bool operator>(const VLDate& other) const { return other < *this; }
    bool operator<=(const VLDate& other) const { return *this < other || isEqual(other); }
    bool operator>=(const VLDate& other) const { return other <= *this; }

    /// A date is neither equal to null, nor before it, nor after it.
    bool isEqual(const VLDate* other) const { return other == this || (other && isEqual(*other)); }
    bool operator==(const VLDate* other) const { return isEqual(other); }
    bool operator<(const VLDate* other) const { return other && *this < *other; }
    bool operator>(const VLDate* other) const { return other && *this > *other; }
    bool operator<=(const VLDate* other) const { return other && *this <= *other; }
    bool operator>=(const VLDate* other) const { return other && *this >= *other; }

    int getYear() const { return loadTimestruct().tm_year + 1900; }
    /// From 1 to 12.
    int getMonth() const { return loadTimestruct().tm_mon + 1; }
    int getDay() const { return loadTimestruct().tm_mday; }
    int getHour() const { return loadTimestruct().tm_hour; }
    int getMinute() const { return loadTimestruct().tm_min; }
    int getSecond() const { return loadTimestruct().tm_sec; }
    /// From 1 for Monday to 7 for Sunday.
    int getWeekday() const { return loadTimestruct().tm_wday == 0 ? 7 : loadTimestruct().tm_wday; }

    /// A value out of range carries into the neighbouring fields. Any fraction of a second is lost.
    void setYear(int year) { setField(&std::tm::tm_year, year - 1900); }
    void setMonth(int month) { setField(&std::tm::tm_mon, month - 1); }
    void setDay(int day) { setField(&std::tm::tm_mday, day); }
    void setHour(int hour) { setField(&std::tm::tm_hour, hour); }
    void setMinute(int minute) { setField(&std::tm::tm_min, minute); }
    void setSecond(int second) { setField(&std::tm::tm_sec, second); }

    const std::tm& loadTimestruct() const;
    /// "2025-03-10 12:00:00", or one half of it.
    std::string getString(StringFormat style = StringFormat::DateTime) const;

    void encodeWithCoder(VLCoder* coder) override;
    void initWithCoder(VLCoder* coder) override;

private:
    void setSeconds(double seconds);
    void setField(int std::tm::*field, int value);

    double secondsSince1970;
    mutable std::optional<std::tm> localFields;
};

}  // namespace vantrel2d
