#include "vantrel2d/value/VLString.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vantrel2d/Prelude.h"

namespace vantrel2d {
namespace {

constexpr size_t kFormatBufferSize = 102400;

std::string withLettersMoved(std::string text, char fromA, char toA) {
    for (char& byte : text) {
        if (byte >= fromA && byte <= fromA + ('z' - 'a')) byte = static_cast<char>(byte - fromA + toA);
    }
    return text;
}

}  // namespace

VLString* VLString::createWithString(const VLString& other) { return make<VLString>(other); }

VLString* VLString::createWithFormat(const char* format, ...) {
    auto* string = make<VLString>();
    va_list arguments;
    va_start(arguments, format);
    string->initWithFormatAndValist(format, arguments);
    va_end(arguments);
    return string;
}

bool VLString::initWithFormatAndValist(const char* format, va_list arguments) {
    std::string buffer(kFormatBufferSize, '\0');
    if (std::vsnprintf(buffer.data(), buffer.size(), format, arguments) < 0) return false;
    text = buffer.c_str();
    return true;
}

int VLString::intValue(const std::string& text) { return static_cast<int>(int64Value(text)); }

unsigned VLString::uintValue(const std::string& text) { return static_cast<unsigned>(int64Value(text)); }

int64_t VLString::int64Value(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

float VLString::floatValue(const std::string& text) { return static_cast<float>(doubleValue(text)); }

double VLString::doubleValue(const std::string& text) {
    // The host may have switched the process to a locale with a decimal comma.
    static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, kPlainLocale);
}

bool VLString::boolValue(const std::string& text) {
    return !text.empty() && text != "0" && lowercaseString(text) != "false";
}

std::string VLString::lowercaseString(const std::string& text) { return withLettersMoved(text, 'A', 'a'); }

std::string VLString::uppercaseString(const std::string& text) { return withLettersMoved(text, 'a', 'A'); }

VLString* VLString::lowercaseVLString() const { return make<VLString>(lowercaseString()); }

VLString* VLString::uppercaseVLString() const { return make<VLString>(uppercaseString()); }

std::vector<std::string> VLString::componentsSeparatedByStringV(const std::string& text, const std::string& separator,
                                                                bool skipEmpty) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) return pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || !skipEmpty) pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

bool VLString::isEqual(const char* other) const { return other && std::strcmp(text.c_str(), other) == 0; }

}  // namespace vantrel2d
