/*
 * Sorts the options and words of a statement into arguments for its parameters and settings for
 * the layer, then works the settings out on request. The constructor only stores text; `box`,
 * `pose`, `view` and `finish` evaluate it through the scope, against the sizes they are handed.
 * Lookups return the first entry of a name, and options are stored before words, so a written
 * option wins over a word that means the same setting.
 */
#include "tools/bake/picture/LayerWords.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/bake/source/Expression.h"

namespace bake {
namespace {

/// Settings that may stand alone as a word.
constexpr std::string_view kFlags[] = {"gloss", "bevel", "shine", "inset", "outline", "lip",   "shadow", "glow",
                                       "blur",  "grey",  "clip",  "cut",   "flip",    "flipy", "stretch"};
/// Settings that need a value.
constexpr std::string_view kValued[] = {"at",   "size", "box",   "rot", "scale",  "skew",
                                        "view", "tint", "solid", "hue", "opacity"};

bool isIn(const auto& names, std::string_view name) { return std::ranges::find(names, name) != std::end(names); }

// Null means absent, which differs from an empty value: that marks a flag written without one.
const std::string* valueIn(const std::vector<Option>& options, std::string_view name) {
    const auto found = std::ranges::find(options, name, &Option::name);
    return found == options.end() ? nullptr : &found->value;
}

// Looks at the first character only, so "50%" passes, but "-5" and ".5" do not.
bool isNumeric(const std::string& value) {
    return !value.empty() && std::isdigit(static_cast<unsigned char>(value[0]));
}

}  // namespace

std::optional<std::string> sizeWord(const std::string& word) {
    const std::vector<std::string> sides = splitList(word, 'x');
    const auto isSide = [](const std::string& side) {
        // Both ends are checked so that ordinary words with an x in them are not taken for sizes;
        // "40x30" passes and becomes "40,30". An empty side fails the first test.
        return side.find_first_of("0123456789.({") == 0 && side.find_last_of("0123456789%)}") == side.size() - 1;
    };
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide)) return std::nullopt;
    return sides[0] + ',' + sides[1];
}

LayerWords::LayerWords(const Statement& statement, const std::vector<Option>& parameters, const Scope& scope)
    : scope(scope) {
    // Callers rely on `fail` not returning: below, `open` is used right after the refusal.
    const auto refuse = [&](const std::string& what) {
        std::string names;
        for (const Option& parameter : parameters) names += (names.empty() ? " (it takes " : ", ") + parameter.name;
        statement.fail("'" + statement.head + "' has no " + what + names + (names.empty() ? "" : ")"));
    };
    for (const Option& option : statement.options) {
        // A declared parameter takes precedence over a setting of the same name.
        const bool own = valueIn(parameters, option.name) != nullptr;
        if (!own && !isIn(kFlags, option.name) && !isIn(kValued, option.name))
            refuse("parameter '" + option.name + "'");
        (own ? arguments : settings).push_back(option);
    }
    std::vector<std::string> bare;
    // All words are sorted before any bare one is assigned, so a switch named late in the line is
    // already taken by then.
    for (const std::string& word : statement.words) addWord(word, parameters, bare);
    for (const std::string& word : bare) {
        // Bare words fill the parameters still open, in their declared order: with a, b and c
        // declared and b given by name, the words 5 and 7 go to a and c.
        const auto open = std::ranges::find_if(parameters, [&](const Option& next) { return !given(next.name); });
        if (open == parameters.end()) refuse("parameter left for '" + word + "'");
        arguments.push_back({open->name, word});
    }
}

void LayerWords::addWord(const std::string& word, const std::vector<Option>& parameters,
                         std::vector<std::string>& bare) {
    // The order of the tests matters: position and size forms come first, then switches, then
    // flags, and what is left is a bare argument.
    const std::string* fallback = valueIn(parameters, word);
    if (word.starts_with('@')) {
        settings.push_back({"at", word.substr(1)});
    } else if (const auto size = sizeWord(word)) {
        settings.push_back({"size", *size});
    } else if (isNumeric(word) && word.ends_with('%')) {
        settings.push_back({"size", word});
    } else if (fallback && *fallback == "0" && !scope.find(word)) {
        // A parameter that defaults to "0" acts as a switch, and its name alone turns it on. If
        // the scope knows that name, the word is not taken as a switch.
        arguments.push_back({word, "1"});
    } else if (isIn(kFlags, word)) {
        settings.push_back({word, ""});
    } else {
        bare.push_back(word);
    }
}

const std::string* LayerWords::given(std::string_view parameter) const { return valueIn(arguments, parameter); }

const std::string* LayerWords::find(std::string_view setting) const { return valueIn(settings, setting); }

Bounds LayerWords::box(const Extent& parent) const {
    // A written box overrides both `at` and `size`.
    if (const std::string* written = find("box")) {
        const std::vector<double> v = scope.numbers(*written, parent.width, parent.height);
        if (v.size() != 4) throw std::invalid_argument("box takes left,top,width,height");
        return {v[0], v[1], v[0] + v[2], v[1] + v[3]};
    }
    // The position is that of the centre. With neither setting the box fills the parent: for 200
    // by 100, centre 100,50 and full size give the edges 0, 0, 200 and 100.
    const auto [x, y] = scope.pair(has("at") ? *find("at") : "50%,50%", parent.width, parent.height);
    const auto [width, height] = scope.pair(has("size") ? *find("size") : "100%,100%", parent.width, parent.height);
    return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

Matrix LayerWords::pose() const {
    const auto [x, y] = has("scale") ? scope.pair(*find("scale")) : std::pair(1.0, 1.0);
    // Turning by the angle is a way to its tangent, `b / a`. As y points down, the negative sign
    // makes a positive skew lean the top to the right.
    const Matrix slant = Matrix::turn(amount("skew", 1, 0, 0));
    // Products apply from right to left: scaling and flipping come first, then the slant, then the
    // rotation.
    return Matrix::turn(amount("rot", 360, 0, 0)) * Matrix{1, 0, -slant.b / slant.a, 1, 0, 0} *
           Matrix::scale(amount("flip", 1, 1, 0) != 0 ? -x : x, amount("flipy", 1, 1, 0) != 0 ? -y : y);
}

std::optional<Extent> LayerWords::view() const {
    if (!has("view")) return std::nullopt;
    // Accepts "40x30" as well as a pair with a comma.
    const auto [width, height] = scope.pair(sizeWord(*find("view")).value_or(*find("view")));
    return Extent{width, height};
}

// Tells three cases apart: not written, written without a value, and written with one to evaluate
// against `whole`.
float LayerWords::amount(std::string_view setting, double whole, float ifBare, float ifAbsent) const {
    const std::string* written = find(setting);
    if (!written) return ifAbsent;
    return written->empty() ? ifBare : static_cast<float>(scope.number(*written, whole));
}

/// A band is written as a colour, a size or both; of a palette it takes the given tone.
Finish::Band LayerWords::band(std::string_view setting, double whole, std::string_view tone, float ifAbsent) const {
    const std::string* written = find(setting);
    // A band that is written starts with an automatic size, so giving only a colour is enough.
    Finish::Band band{written ? Finish::kAuto : ifAbsent, std::nullopt};
    if (!written || written->empty()) return band;
    const Palettes& palettes = scope.palettes();
    // Size and colour may come in either order, and "none" drops the band whatever came before it.
    for (const std::string& value : splitList(scope.value(*written, whole))) {
        if (value == "none") return {};
        if (isNumeric(value)) {
            band.size = static_cast<float>(parseNumber(value));
        } else {
            band.color = palettes.isPalette(value) ? palettes.palette(value).shade(tone) : palettes.color(value);
        }
    }
    return band;
}

Finish LayerWords::finish(double size, const std::string* fill) const {
    const Palettes& palettes = scope.palettes();
    // Gloss turns on bevel, shine, outline, lip and shadow together; each can still be set by
    // itself, for example to 0.
    const float glossy = has("gloss") ? Finish::kAuto : 0;
    const auto length = [&](std::string_view name, float ifAbsent) {
        const float value = amount(name, size, Finish::kAuto, ifAbsent);
        // `kAuto` is itself negative, so it has to pass before other negative lengths are raised
        // to 0.
        return value == Finish::kAuto ? value : std::max(value, 0.0f);
    };
    Finish finish{.hue = amount("hue", 360, 0, 0),
                  .grey = amount("grey", 1, 1, 0),
                  .bevel = length("bevel", glossy),
                  .shine = amount("shine", 1, 1, has("gloss") ? 1 : 0),
                  .inset = length("inset", 0),
                  .outline = band("outline", size, "rim", glossy),
                  .lip = band("lip", size, "rim", glossy),
                  .glow = band("glow", size, "light", 0),
                  .shadow = length("shadow", glossy),
                  .blur = length("blur", 0),
                  .opacity = amount("opacity", 1, 1, 1),
                  .blend = has("clip")  ? Blend::Clip
                           : has("cut") ? Blend::Cut
                                        : Blend::Over};
    // A value that evaluates to false leaves the layer untinted, so an expression can switch the
    // tint.
    if (has("tint") && isTrue(scope.value(*find("tint")))) finish.tint = palettes.palette(scope.value(*find("tint")));
    if (has("solid")) finish.solid = palettes.color(scope.value(*find("solid")));
    // The outline colour is sought in its own setting, then in the value of `gloss`, then in the
    // rim of a palette fill. If all fail it stays unset, and `applyFinish` derives one from the
    // pixels.
    if (!finish.outline.color) finish.outline.color = band("gloss", size, "rim", 0).color;
    if (!finish.outline.color && fill && palettes.isPalette(*fill)) finish.outline.color = palettes.palette(*fill).rim;
    return finish;
}

}  // namespace bake
