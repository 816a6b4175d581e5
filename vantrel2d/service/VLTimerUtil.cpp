#include "vantrel2d/service/VLTimerUtil.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "vantrel2d/service/VLLanguageManager.h"
#include "vantrel2d/service/VLLocalizedString.h"
#include "vantrel2d/value/NumberCast.h"

namespace vantrel2d {
namespace {

using enum VLLanguageType;

bool speaksOneOf(std::initializer_list<VLLanguageType> languages) {
    return std::ranges::find(languages, VLLanguageManager::currentGameLanguage()) != languages.end();
}

const char* space() { return VLTimerUtil::hasSpace() ? " " : ""; }

float fractionOf(int minor, int base) { return static_cast<float>(minor) / static_cast<float>(base); }

bool showsFraction(int minor, int base) { return fractionOf(minor, base) > 0.1f; }

std::string withOneDecimal(float value) {
    char digits[32];
    std::string text(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 1).ptr);
    if (VLTimerUtil::isCommaFloat()) std::ranges::replace(text, '.', ',');
    return text;
}

}  // namespace

bool VLTimerUtil::hasSpace() { return !speaksOneOf({SimpleChinese, TraditionalChinese, Japanese}); }

bool VLTimerUtil::isCommaFloat() {
    return speaksOneOf({French, Italian, German, Spanish, Dutch, Russian, Portuguese, Norwegian, Turkish, Vietnamese});
}

std::string VLTimerUtil::word(const char* key) { return localizedText(key, kLocalizedFile); }

std::string VLTimerUtil::count(const Unit& unit, int amount) {
    return std::to_string(amount) + space() + word(amount > 1 ? unit.many : unit.one);
}

std::string VLTimerUtil::shortCount(const Unit& unit, int amount) {
    return std::to_string(amount) + word(unit.abbreviation);
}

void VLTimerUtil::normalize(const Unit& unit, int& major, int& minor) {
    if (minor < unit.base) return;
    major = saturate<int>(static_cast<double>(major) + minor / unit.base);
    minor %= unit.base;
}

std::string VLTimerUtil::number(const Unit& unit, int major, int minor) {
    normalize(unit, major, minor);
    if (!showsFraction(minor, unit.base)) return std::to_string(major);
    return withOneDecimal(static_cast<float>(major) + fractionOf(minor, unit.base));
}

std::string VLTimerUtil::unitWord(const Unit& unit, int major, int minor) {
    normalize(unit, major, minor);
    return word(major > 1 || (major == 1 && showsFraction(minor, unit.base)) ? unit.many : unit.one);
}

std::string VLTimerUtil::longText(const Unit& unit, int major, int minor) {
    return number(unit, major, minor) + space() + unitWord(unit, major, minor);
}

std::string VLTimerUtil::shortText(const Unit& unit, int major, int minor) {
    return number(unit, major, minor) + word(unit.abbreviation);
}

std::string VLTimerUtil::combinedLong(const Unit& unit, int major, int minor) {
    normalize(unit, major, minor);
    return count(unit, major) + (minor == 0 ? "" : space() + count(*unit.minor, minor));
}

std::string VLTimerUtil::combinedShort(const Unit& unit, int major, int minor) {
    normalize(unit, major, minor);
    return shortCount(unit, major) + (minor == 0 ? "" : space() + shortCount(*unit.minor, minor));
}

}  // namespace vantrel2d
