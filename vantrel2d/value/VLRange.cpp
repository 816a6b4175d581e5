#include "vantrel2d/value/VLRange.h"

#include <algorithm>

#include "vantrel2d/value/VLGeometry.h"

namespace vantrel2d {

VLRange::VLRange(const std::string& text) {
    const engine::Vec2 ends = VLVec2(text).getVec2();
    set(ends.x, ends.y);
}

void VLRange::set(int a, int b) {
    from = std::min(a, b);
    to = std::max(a, b);
}

void VLRange::set(float a, float b) {
    from = a > b ? b : a;
    to = a > b ? a : b;
}

void VLRange::setFrom(int value) {
    from = value;
    if (value > intTo()) set(value, intTo());
}

void VLRange::setFrom(float value) {
    from = value;
    if (value > floatTo()) set(value, floatTo());
}

void VLRange::setTo(int value) {
    to = value;
    if (value < intFrom()) set(value, intFrom());
}

void VLRange::setTo(float value) {
    to = value;
    if (value < floatFrom()) set(value, floatFrom());
}

}  // namespace vantrel2d
