/*
 * Holds the arithmetic behind drawings: matrices, bounds, the lengths of a finish, and the text
 * keys that tell drawings apart. A finish may carry automatic lengths; suitedTo replaces them by
 * shares of a size, scaled leaves them as they are, and reach expects them to be replaced already.
 * Drawing::key joins the painter version, the size and the whole layer tree, so a new field that
 * affects the picture must be added to the keys here too.
 */
#include "tools/bake/picture/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/source/Scope.h"

namespace bake {
namespace {

/// Raise this when a drawing should come out otherwise than before, or the icon package changes.
constexpr std::string_view kPainterVersion = "painter 4";

// Leaves a space after the last number as well, which Matrix::svg relies on.
std::string joined(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) text += formatNumber(number) + ' ';
    return text;
}

void appendKey(std::string& key, const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
        if (layer.children.empty()) {
            key += layer.matrix.svg() + layer.content;
            for (const std::string& swap : layer.swaps) key += swap;
        } else {
            key += layer.finish.key() + '[';
            // The brackets keep a group apart from the same layers standing side by side.
            appendKey(key, layer.children);
            key += ']';
        }
        key += '\n';
    }
}

}  // namespace

Matrix Matrix::turn(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    // Turning by 90 takes (1, 0) to (0, 1), which is clockwise where y points down, as in SVG.
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

// The right-hand matrix applies first: shift(10, 0) * scale(2, 2) takes x = 3 to 16, while the
// other order gives 26.
Matrix Matrix::operator*(const Matrix& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,     a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.e + c * first.f + e, b * first.e + d * first.f + f};
}

// The root of the area's growth: scaling by 2 and 8 gives 4. Mirroring does not make it negative,
// and a flattened matrix gives 0.
double Matrix::magnification() const { return std::sqrt(std::abs(a * d - b * c)); }

std::string Matrix::svg() const {
    std::string values = joined({a, b, c, d, e, f});
    // Replaces the trailing space from joined.
    values.back() = ')';
    return "matrix(" + values;
}

Bounds Bounds::mapped(const Matrix& m) const {
    // The x and y shares of a coordinate vary independently, so their extremes can be added
    // without trying all four corners. Negative factors swap the ends, hence minmax. The braces
    // matter: they make minmax return values, where two plain arguments would leave references to
    // temporaries.
    const auto [x1, x2] = std::minmax({m.a * left, m.a * right});
    const auto [x3, x4] = std::minmax({m.c * top, m.c * bottom});
    const auto [y1, y2] = std::minmax({m.b * left, m.b * right});
    const auto [y3, y4] = std::minmax({m.d * top, m.d * bottom});
    return {x1 + x3 + m.e, y1 + y3 + m.f, x2 + x4 + m.e, y2 + y4 + m.f};
}

std::string Finish::key() const {
    std::string text = joined({hue, grey, bevel, shine, inset, outline.size, lip.size, glow.size, shadow, blur, opacity,
                               static_cast<double>(blend)});
    // A dash holds the place of a missing colour, so that the same colour on the outline and on
    // the lip gives different keys.
    for (const auto& color : {solid, outline.color, lip.color, glow.color}) text += color ? color->hex() : "-";
    return tint ? text + tint->light.hex() + tint->main.hex() + tint->rim.hex() : text;
}

bool Finish::isPlain() const {
    const float amounts[] = {hue, grey, bevel, shine, inset, outline.size, lip.size, glow.size, shadow, blur};
    return !tint && !solid && opacity == 1 && blend == Blend::Over &&
           std::ranges::all_of(amounts, [](float amount) { return amount == 0; });
}

Finish Finish::suitedTo(float size) const {
    // Beyond the size of a button, rims and shadows hardly grow.
    const float measure = std::min(size, 200 + (size - 200) * 0.15f);
    Finish suited = *this;
    const std::pair<float*, float> shares[] = {{&suited.bevel, 0.24f},         {&suited.inset, 0.06f},
                                               {&suited.outline.size, 0.026f}, {&suited.lip.size, 0.032f},
                                               {&suited.glow.size, 0.14f},     {&suited.shadow, 0.028f},
                                               {&suited.blur, 0.05f}};
    for (const auto& [length, share] : shares) {
        if (*length == kAuto) *length = measure * share;
    }
    return suited;
}

Finish Finish::scaled(float factor) const {
    Finish result = *this;
    for (float* length : {&result.bevel, &result.inset, &result.outline.size, &result.lip.size, &result.glow.size,
                          &result.shadow, &result.blur}) {
        // The automatic mark is not a length, and multiplying it would make it unrecognisable to
        // suitedTo.
        if (*length != kAuto) *length *= factor;
    }
    return result;
}

Bounds Finish::reach() const {
    // Glow and shadow overlap, so the larger one counts. The shadow falls downwards and the lip
    // adds to the bottom only: an outline of 5 with a shadow of 10 needs 16 at the sides, 8 above
    // and 25 below.
    const float around = outline.size + 2.2f * blur;
    const float side = around + std::max(glow.size, 1.1f * shadow);
    return {side, around + std::max(glow.size, 0.3f * shadow), side,
            around + lip.size + std::max(glow.size, 2 * shadow)};
}

std::string Drawing::key() const {
    std::string text = std::string(kPainterVersion) + ' ' + joined({width, height});
    appendKey(text, layers);
    return text;
}

}  // namespace bake
