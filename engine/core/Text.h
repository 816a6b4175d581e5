#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Formats as printf does.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);

/// The number that the whole text spells, blanks around it aside, whatever the locale.
std::optional<double> parseNumber(std::string_view text);
/// The shortest text that reads back as the same number, whatever the locale.
std::string numberToText(double number);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
