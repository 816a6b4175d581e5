/*
 * Measures spans between two readings of a steady clock, each shifted by its own offset in
 * seconds.
 */
#include "vantrel2d/service/VLDateTimer.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

VLDateTimer::VLDateTimer() : timePoint(clocks::steady()) {}

VLDateTimer* VLDateTimer::now() { return make<VLDateTimer>(); }

VLDateTimer* VLDateTimer::createWithSinceDate(const VLDateTimer* timer, double seconds) {
    return make<VLDateTimer>(VLDateTimer(timer) + seconds);
}

VLDateTimer& VLDateTimer::operator+=(double seconds) {
    addSeconds(seconds);
    return *this;
}

double VLDateTimer::timeIntervalSinceDate(const VLDateTimer& other) const {
    using namespace std::chrono;
    // Rounding to nanoseconds first absorbs floating-point error, so a span a hair under 5
    // microseconds isn't cut to 4 by the next cast.
    const auto elapsed = round<nanoseconds>(duration<double>(timePoint - other.timePoint));
    return offset + duration<double>(duration_cast<microseconds>(elapsed)).count() - other.offset;
}

}  // namespace vantrel2d
