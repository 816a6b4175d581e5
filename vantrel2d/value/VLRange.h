#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLNumber.h"

namespace vantrel2d {

/// A closed interval whose ends are always in order.
class VLRange final : public engine::Ref {
public:
    VLRange() = default;
    VLRange(int a, int b) { set(a, b); }
    VLRange(float a, float b) { set(a, b); }
    /// Reads "a,b" as floats; a missing end is 0.
    explicit VLRange(const std::string& text);

    int intFrom() const { return from.intValue(); }
    int intTo() const { return to.intValue(); }
    float floatFrom() const { return from.floatValue(); }
    float floatTo() const { return to.floatValue(); }

    void set(int a, int b);
    void set(float a, float b);
    /// An end that is moved past the other one changes places with it.
    void setFrom(int value);
    void setFrom(float value);
    void setTo(int value);
    void setTo(float value);

    bool contains(int value) const { return intFrom() <= value && value <= intTo(); }
    bool contains(float value) const { return floatFrom() <= value && value <= floatTo(); }

private:
    VLNumber from;
    VLNumber to;
};

}  // namespace vantrel2d
