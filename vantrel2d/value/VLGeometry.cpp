#include "vantrel2d/value/VLGeometry.h"

#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

VLVec2::VLVec2(const std::string& text) {
    auto pieces = VLString::componentsSeparatedByStringV(text, ",", false);
    pieces.resize(2);
    value = {VLString::floatValue(pieces[0]), VLString::floatValue(pieces[1])};
}

}  // namespace vantrel2d
