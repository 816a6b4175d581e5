/*
 * Keeps a moment as seconds since 1970 and works out the local calendar fields only when they are
 * asked for. The seconds are the real value and the fields a cache: setSeconds drops them, and
 * loadTimestruct fills them again. Setting a field runs the other way, from an edited copy of the
 * fields through toMoment back to seconds.
 */
#include "vantrel2d/service/VLDate.h"

#include <climits>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/NumberCast.h"
#include "vantrel2d/value/VLCoder.h"

namespace vantrel2d {
namespace {

constexpr char kSecondsKey[] = "s";
constexpr double kMicrosecondsPerSecond = 1e6;

/// The moment that the local fields name, or -1.
std::time_t toMoment(std::tm fields) {
    // The old daylight-saving flag tells the two readings of a repeated hour apart, but holds only while the date stays
    // on the same side of a change.
    std::tm normalized = fields;
    const std::time_t moment = std::mktime(&normalized);
    if (moment != -1 && normalized.tm_isdst == fields.tm_isdst) return moment;
    // Starts again from the untouched fields and lets mktime choose the flag. Where clocks change,
    // noon in July moved to January would come out an hour off under the summer flag, while this
    // second reading keeps it at noon.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace

// Cut down to whole microseconds: 12.3456789 becomes 12.345678.
VLDate::VLDate() : secondsSince1970(std::floor(clocks::wall() * kMicrosecondsPerSecond) / kMicrosecondsPerSecond) {}

VLDate::VLDate(const VLDate* other) : VLDate(other ? *other : VLDate()) {}

VLDate* VLDate::now() { return make<VLDate>(); }

VLDate* VLDate::createWithSecondsSinceNow(double seconds) { return make<VLDate>(VLDate() + seconds); }

VLDate* VLDate::createWithSecondsSince1970(double seconds) {
    auto* date = make<VLDate>();
    date->setSeconds(seconds);
    return date;
}

VLDate* VLDate::createWithSinceDate(const VLDate* date, double seconds) {
    return date ? make<VLDate>(*date + seconds) : now();
}

VLDate& VLDate::operator+=(double seconds) {
    addSeconds(seconds);
    return *this;
}

bool VLDate::isEqual(const VLDate& other) const {
    return VLNumber::isDoubleEqual(secondsSince1970, other.secondsSince1970);
}

const std::tm& VLDate::loadTimestruct() const {
    if (!localFields) {
        const auto moment = saturate<std::time_t>(secondsSince1970);
        std::tm fields{};
        // The year is counted from 1900 and getYear adds that back, so a larger value would
        // overflow there. A moment that cannot be shown gets all-zero fields, which read as
        // 1900-01-00.
        const bool usable = localtime_r(&moment, &fields) && fields.tm_year <= INT_MAX - 1900;
        localFields = usable ? fields : std::tm{};
    }
    return *localFields;
}

std::string VLDate::getString(StringFormat style) const {
    const std::string date = format("%04d-%02d-%02d", getYear(), getMonth(), getDay());
    const std::string time = format("%02d:%02d:%02d", getHour(), getMinute(), getSecond());
    switch (style) {
        case StringFormat::Date: return date;
        case StringFormat::Time: return time;
        default: return date + " " + time;
    }
}

void VLDate::encodeWithCoder(VLCoder* coder) { coder->encode(kSecondsKey, secondsSince1970); }

// Passes the present value as the default, and goes through setSeconds so that fields cached
// earlier are dropped.
void VLDate::initWithCoder(VLCoder* coder) { setSeconds(coder->decodeDoubleForKey(kSecondsKey, secondsSince1970)); }

void VLDate::setSeconds(double seconds) {
    secondsSince1970 = seconds;
    localFields.reset();
}

void VLDate::setField(int std::tm::*field, int value) {
    std::tm fields = loadTimestruct();
    fields.*field = value;
    // When the fields name no moment, the date stays as it was.
    if (const std::time_t moment = toMoment(fields); moment != -1) setSeconds(static_cast<double>(moment));
}

}  // namespace vantrel2d
