#pragma once

#include "engine/core/Ref.h"

namespace vantrel2d {

/// A reading of the steady clock plus an offset, for measuring intervals. A null timer stands for now.
class VLDateTimer final : public engine::Ref {
public:
    VLDateTimer();
    explicit VLDateTimer(const VLDateTimer* other) : VLDateTimer(other ? *other : VLDateTimer()) {}

    static VLDateTimer* now();
    static VLDateTimer* createWithSecondsSinceNow(double seconds) { return createWithSinceDate(nullptr, seconds); }
    static VLDateTimer* createWithSinceDate(const VLDateTimer* timer, double seconds);

    void addSeconds(double seconds) { offset += seconds; }
    VLDateTimer& operator+=(double seconds);
    VLDateTimer operator+(double seconds) const { return VLDateTimer(*this) += seconds; }

    /// Seconds from the other timer to this one.
    double timeIntervalSinceDate(const VLDateTimer& other) const;
    double timeIntervalSinceDate(const VLDateTimer* other) const { return timeIntervalSinceDate(VLDateTimer(other)); }
    double operator-(const VLDateTimer& other) const { return timeIntervalSinceDate(other); }
    double operator-(const VLDateTimer* other) const { return timeIntervalSinceDate(other); }

private:
    double timePoint;
    double offset = 0;
};

}  // namespace vantrel2d
