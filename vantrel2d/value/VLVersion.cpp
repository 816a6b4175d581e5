#include "vantrel2d/value/VLVersion.h"

#include "vantrel2d/value/VLCoder.h"

namespace vantrel2d {

void VLVersion::setVersion(const std::string& text) {
    const auto pieces = VLString::componentsSeparatedByStringV(text, ".", false);
    for (size_t i = 0; i < codes.size() && i < pieces.size(); ++i) codes[i] = VLString::intValue(pieces[i]);
}

VLVersion& VLVersion::operator=(const std::string& text) {
    setVersion(text);
    return *this;
}

VLVersion& VLVersion::operator=(const VLVersion* other) {
    codes = Operand(other).codes;
    return *this;
}

void VLVersion::encodeWithCoder(VLCoder* coder) {
    for (size_t i = 0; i < codes.size(); ++i) coder->encode(std::to_string(i + 1), codes[i]);
}

void VLVersion::initWithCoder(VLCoder* coder) {
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = coder->decodeIntForKey(std::to_string(i + 1));
}

}  // namespace vantrel2d
