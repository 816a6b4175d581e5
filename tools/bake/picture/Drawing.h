#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/picture/Image.h"
#include "tools/bake/source/Palettes.h"
#include "tools/bake/source/Statement.h"

namespace bake {

/// An affine map in SVG's order: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix shift(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix turn(double degrees);

    /// The map that applies `first`, then this one.
    Matrix operator*(const Matrix& first) const;
    /// By how much lengths grow, on average.
    double magnification() const;
    std::string svg() const;
};

/// A rectangle by its edges.
struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;

    Bounds mapped(const Matrix& matrix) const;
};

/// What is done to a layer's pixels. Lengths are in the drawing's units; `kAuto` suits one to the layer's size.
struct Finish {
    static constexpr float kAuto = -1;

    /// A coloured band along the silhouette. Without a colour it takes the rim tone of the layer's own.
    struct Band {
        float size = 0;
        std::optional<Color> color;
    };

    std::optional<Palette> tint;
    std::optional<Color> solid;
    float hue = 0;
    float grey = 0;
    float bevel = 0;
    float shine = 0;
    float inset = 0;
    Band outline, lip, glow;
    float shadow = 0;
    float blur = 0;
    float opacity = 1;
    Blend blend = Blend::Over;

    /// A text that differs whenever the finishes do.
    std::string key() const;
    bool isPlain() const;
    /// A copy with the lengths that suit a thing of this size in place of `kAuto`.
    Finish suitedTo(float size) const;
    Finish scaled(float factor) const;
    /// How far a suited finish paints beyond the silhouette on each side.
    Bounds reach() const;
};

/// A piece of SVG, an icon, or a group of layers under a finish.
struct Layer {
    /// SVG markup; for an icon, its name.
    std::string content;
    bool isIcon = false;
    /// For an icon: colours to replace, in pairs.
    std::vector<std::string> swaps;
    /// From the content's coordinates to the drawing's.
    Matrix matrix;
    /// Where the content lies at most, in its own coordinates, if that is known.
    std::optional<Bounds> bounds;
    Origin origin;

    std::vector<Layer> children;
    Finish finish;
};

/// A picture with all parts, loops and arithmetic worked out.
struct Drawing {
    double width = 0, height = 0;
    std::vector<Layer> layers;
    Origin origin;

    /// A text that differs whenever the pixels would, for a job's key.
    std::string key() const;
};

}  // namespace bake
