#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Scope;

/// The value of one expression, in which 100% is `whole`. Throws `std::invalid_argument`.
std::string evaluate(std::string_view expression, const Scope& scope, double whole);

/// Calls a function of the source language. Throws `std::invalid_argument`.
std::string callFunction(std::string_view name, const std::vector<std::string>& arguments, const Scope& scope);

/// Everything but 0, "none" and the empty text.
bool isTrue(std::string_view value);

/// Whether a value is a gradient, which is written "radial|stop|stop" or "linear:DEGREES|stop|stop". A stop is a
/// colour, perhaps followed by "@POSITION".
inline bool isGradient(std::string_view value) { return value.find('|') != std::string_view::npos; }

}  // namespace bake
