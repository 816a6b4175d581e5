/*
 * Holds the functions that expressions can call, as a table of names, least argument counts and
 * plain function pointers. callFunction looks up the name, checks the count and wraps the
 * arguments with the scope in a Call. Arguments arrive as text and are converted only when a
 * function asks for a number or a colour, and each result is text again, so calls can nest.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/bake/source/Expression.h"
#include "tools/bake/source/Palettes.h"
#include "tools/bake/source/Scope.h"
#include "tools/bake/source/Texts.h"

namespace bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

/// The arguments of a call.
struct Call {
    // Both members are references, so a Call must not outlive the callFunction that made it.
    const std::vector<std::string>& values;
    const Scope& scope;

    // The index is not checked here; the table's least count, or a test of the size, has to cover
    // it.
    double number(std::size_t i) const { return parseNumber(values[i]); }
    Color color(std::size_t i) const { return scope.palettes().color(values[i]); }

    std::string gradient(std::string kind, std::size_t firstStop) const {
        // Radial with stops a and b gives "radial|a|b", the form that isGradient recognises by its
        // bars.
        for (std::size_t i = firstStop; i < values.size(); ++i) kind += '|' + values[i];
        return kind;
    }
};

/// A number from 0 to 1 that depends on the arguments alone.
std::string scatter(const Call& call) {
    std::uint64_t state = 0x9E3779B97F4A7C15;
    // A bar goes before each argument, so 1 and 23 hash differently from 12 and 3.
    for (const unsigned char c : call.gradient("", 0)) {
        state = (state ^ c) * 0xBF58476D1CE4E5B9;
        state ^= state >> 29;
    }
    // The shift leaves 53 bits, which a double holds exactly, so the quotient stays below 1.
    return formatNumber(static_cast<double>(state * 0x94D049BB133111EB >> 11) / (1ULL << 53));
}

std::string pick(const Call& call) {
    // Signed, because the wrapping below has to handle negative remainders; the table's least
    // count of 2 keeps it above 0.
    const long count = std::ssize(call.values) - 1;
    // Choices count from 1 and wrap both ways: of three, 4 picks the first and 0 the third.
    return call.values[1 + ((std::lround(call.number(0)) - 1) % count + count) % count];
}

std::string withAlpha(const Call& call) {
    Color color = call.color(0);
    // Scales the alpha the colour already has, so 0.5 applied to a half-transparent colour leaves
    // a quarter.
    color.a *= static_cast<float>(call.number(1));
    return color.hex();
}

std::string makePalette(const Call& call) {
    const Palette tones =
        call.values.size() < 3 ? Palette::around(call.color(0)) : Palette{call.color(0), call.color(1), call.color(2)};
    // Palettes::palette reads this text back by splitting it at the slashes, so the order light,
    // main, rim must match there.
    return tones.light.hex() + '/' + tones.main.hex() + '/' + tones.rim.hex();
}

std::string translate(const Call& call) {
    // An explicit second argument wins over the variable "lang", and English is used when neither
    // is there.
    const std::string* language = call.values.size() > 1 ? &call.values[1] : call.scope.find("lang");
    return call.scope.texts().translate(call.values[0], language ? std::string_view(*language) : kEnglish);
}

struct Function {
    std::string_view name;
    std::size_t fewestArguments;
    std::string (*call)(const Call&);
};

// Each least count covers the arguments its function reads without testing the size; further ones
// are passed on without complaint. Angles are in degrees. "if" only chooses between values, as the
// evaluator has worked out both by then.
constexpr Function kFunctions[] = {
    {"min", 2, [](const Call& c) { return formatNumber(std::min(c.number(0), c.number(1))); }},
    {"max", 2, [](const Call& c) { return formatNumber(std::max(c.number(0), c.number(1))); }},
    {"abs", 1, [](const Call& c) { return formatNumber(std::abs(c.number(0))); }},
    {"sqrt", 1, [](const Call& c) { return formatNumber(std::sqrt(c.number(0))); }},
    {"pow", 2, [](const Call& c) { return formatNumber(std::pow(c.number(0), c.number(1))); }},
    {"floor", 1, [](const Call& c) { return formatNumber(std::floor(c.number(0))); }},
    {"ceil", 1, [](const Call& c) { return formatNumber(std::ceil(c.number(0))); }},
    {"round", 1, [](const Call& c) { return formatNumber(std::round(c.number(0))); }},
    {"mod", 2, [](const Call& c) { return formatNumber(std::fmod(c.number(0), c.number(1))); }},
    {"sin", 1, [](const Call& c) { return formatNumber(std::sin(c.number(0) * kDegree)); }},
    {"cos", 1, [](const Call& c) { return formatNumber(std::cos(c.number(0) * kDegree)); }},
    {"rand", 1, scatter},
    {"pick", 2, pick},
    {"if", 3, [](const Call& c) { return c.values[isTrue(c.values[0]) ? 1 : 2]; }},
    {"mix", 3, [](const Call& c) { return mix(c.color(0), c.color(1), c.number(2)).hex(); }},
    {"lighten", 2,
     [](const Call& c) {
         return mix(c.color(0), {1, 1, 1}, c.number(1)).hex();
     }},
    {"darken", 2,
     [](const Call& c) {
         // Heads for a dark violet, so even an amount of 1 does not end in black.
         return mix(c.color(0), {0.1f, 0.02f, 0.15f}, c.number(1)).hex();
     }},
    {"alpha", 2, withAlpha},
    {"palette", 1, makePalette},
    {"stop", 2, [](const Call& c) { return c.color(0).hex() + '@' + formatNumber(c.number(1)); }},
    {"radial", 1, [](const Call& c) { return c.gradient("radial", 0); }},
    {"across", 1, [](const Call& c) { return c.gradient("linear:0", 0); }},
    {"linear", 2, [](const Call& c) { return c.gradient("linear:" + formatNumber(c.number(0)), 1); }},
    {"tr", 1, translate},
};

}  // namespace

std::string callFunction(std::string_view name, const std::vector<std::string>& arguments, const Scope& scope) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw std::invalid_argument("unknown function '" + std::string(name) + "'");
    if (arguments.size() < function->fewestArguments) {
        throw std::invalid_argument("too few arguments for '" + std::string(name) + "'");
    }
    return function->call({arguments, scope});
}

}  // namespace bake
