/*
 * Stateless helpers that format, cut up and convert text. Decoding eats the input through
 * takeCodePoint until nothing is left, encoding walks the code points and writes their bytes, and
 * both use isScalarValue, so that neither yields a surrogate or a code above 0x10FFFF. Number
 * parsing trims first and then relies on from_chars, the counterpart of the to_chars that writes
 * numbers.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// Needs a text that is not empty and takes at least one byte, so a loop over it ends. A wrong tail
// byte is left in place and gets its own turn as a lead: E2 41 gives U+FFFD and then "A".
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // The mask keeps the lead's payload bits: E2 has length 3, 0x7F >> 3 is 0x0F, and 2 remains.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= kLeastOfLength[length] && isScalarValue(code) ? code : kReplacement;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list measuring, writing;
    va_start(measuring, pattern);
    // The first vsnprintf uses up its argument list, so the second pass needs a copy made
    // beforehand.
    va_copy(writing, measuring);
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, measuring), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, writing);
    va_end(writing);
    va_end(measuring);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" by "aa" turns "aba" into
    // "aabaa" and ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string numberToText(double number) {
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, number).ptr};
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += takeCodePoint(text);
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr char32_t kLeadOfTailLength[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (!isScalarValue(code)) code = kReplacement;
        // Counts the bytes after the lead: U+20AC passes two thresholds, so tail is 2 and the
        // bytes are E2 82 AC.
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeadOfTailLength[tail] | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace engine
