/*
 * Does plane geometry in floats with y up: vectors, sizes, upright rectangles and affine
 * transforms, all plain values. A `Rect` is a corner and a size, and an `Affine` carries points or
 * whole rectangles from one space to another. `Vec2` measures angles in radians anticlockwise,
 * while `Affine::placement` takes degrees clockwise, so an angle passed from one to the other must
 * be converted and negated.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

/// A point or a displacement; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, with no tolerance, so two calculations of the same point may differ by
    // rounding.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr bool isZero() const { return x == 0 && y == 0; }
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies anticlockwise of this vector, zero when they are parallel: (1, 0)
    // with (0, 1) gives 1.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    /// This vector turned a quarter anticlockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    // Weighs both ends, so t = 1 gives exactly `to`. Values outside 0 to 1 are not clamped: from 0
    // to 10, t = 2 gives 20.
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this * (1 - t) + to * t; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (other - *this).length(); }
    /// Radians anticlockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const {
        const float size = length();
        // Without this test a zero vector would be divided by zero and become NaN.
        return size > 0 ? *this / size : *this;
    }
    /// This vector turned anticlockwise.
    Vec2 rotated(float radians) const { return *this * std::cos(radians) + perpendicular() * std::sin(radians); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    // One side of zero or less is enough, so a negative size, which subtraction can give, counts
    // as empty.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

/// An upright rectangle, from its bottom left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }
    // The corners are not sorted: a `high` below `low` gives a negative size, which `contains`
    // then finds empty.
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, Size(high.x - low.x, high.y - low.y)}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// The edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    // They meet unless a gap parts them on x or on y. Spans of 0 to 10 and 10 to 20 share an edge
    // and so still meet.
    constexpr bool intersects(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
    /// What the two share; of size zero when they are apart.
    constexpr Rect intersection(const Rect& other) const {
        // The shared part begins at the larger of the low edges and ends at the smaller of the
        // high ones.
        const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
        const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
        // Where a gap parts them, `high` lies below `low`; raising it gives zero on that axis
        // instead of a negative size. Spans of 0 to 10 and 15 to 20 give low 15 and high 10, hence
        // a width of 0 at 15.
        return between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
    }
    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        // An empty rectangle is not skipped: a default one still stretches the result to the point
        // (0, 0).
        return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                       {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // The defaults change nothing. The unit vector along x goes to (a, b) and the one along y to
    // (c, d), before the offset is added.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, then turns clockwise, then moves.
    static Affine placement(Vec2 position, float degrees, float scaleX, float scaleY) {
        // Without a turn no sine or cosine is needed, and b and c are exactly zero.
        if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
        const float cos = std::cos(toRadians(degrees));
        const float sin = std::sin(toRadians(degrees));
        // The signs make the turn clockwise: at 90 degrees and scale 1, b is -1 and a about 0, so
        // (1, 0) goes to about (0, -1).
        return {cos * scaleX, -sin * scaleX, sin * scaleY, cos * scaleY, position.x, position.y};
    }

    constexpr bool operator==(const Affine&) const = default;

    /// The transform that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner offset passes through this matrix before `tx` and `ty` are added, so the order
        // matters. A translation by 10 times a scaling by 2 takes x = 1 to 12; the other way round
        // it gives 22.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright bounds of the transformed rectangle.
    Rect apply(const Rect& rect) const {
        // Each side adds its own share to the width and the height, without its sign, as a turn or
        // a mirror can make it negative. A rectangle of 4 by 2 turned by 90 degrees gets bounds of
        // about 2 by 4.
        const Size bounds(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                          std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
        // The centre maps to the centre of the bounds, so no corner needs to be transformed.
        return Rect::around(apply(rect.center()), bounds);
    }
    /// Nothing when a scale of zero has flattened the plane.
    constexpr std::optional<Affine> inverse() const {
        const float det = a * d - b * c;
        // Dividing by a determinant this small would give huge or infinite values. Two tiny scales
        // count as flat too: 1e-11 on both axes gives 1e-22.
        if (det > -1e-20f && det < 1e-20f) return std::nullopt;
        // The offset is the old one taken back through the inverted matrix: a scale of 2 with tx =
        // 10 gives a = 0.5 and tx = -5.
        return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace engine
