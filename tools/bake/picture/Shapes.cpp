/*
 * Holds the table of shapes that a layer can name and the functions that draw them. findShape
 * returns an entry with its parameters, their defaults and its drawing function, which reads the
 * arguments from a ShapeRequest and returns a Layer of SVG markup. Outlines are built as path data
 * and mostly pass through `painted`, which adds fill and stroke; lines write their own element,
 * and icons return only a name for the painter to resolve. Where a layer carries bounds, they are
 * in its units before its matrix, and they let the painter keep its scratch images small.
 */
#include "tools/bake/picture/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/bake/picture/Icons.h"
#include "tools/bake/picture/Typesetter.h"
#include "tools/bake/source/Expression.h"

namespace bake {
namespace {

struct Point {
    double x = 0, y = 0;
};

// The trailing space lets points and commands be joined without further separators.
std::string write(const Point& point) { return formatNumber(point.x) + ' ' + formatNumber(point.y) + ' '; }

std::string attribute(const std::string& name, const std::string& value) { return ' ' + name + "=\"" + value + '"'; }

// A shape's own parameters are stored under a leading underscore, so `fill` is found as `_fill`.
// The result is not checked, so a drawing function may ask only for parameters that its entry in
// the table declares.
const std::string& argument(const ShapeRequest& request, const std::string& name) {
    return *request.arguments.find('_' + name);
}

double number(const ShapeRequest& request, const std::string& name) { return parseNumber(argument(request, name)); }

std::string gradientStops(const std::vector<std::string>& stops, const Palettes& palettes) {
    std::string markup;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::vector<std::string> stop = splitList(stops[i], '@');
        const double evenly = static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(stops.size() - 1, 1));
        markup += "<stop" + attribute("offset", stop.size() > 1 ? stop[1] : formatNumber(evenly)) +
                  attribute("stop-color", palettes.color(stop[0]).hex()) + "/>";
    }
    return markup;
}

/// The value of a fill attribute. A palette or a list of colours runs from top to bottom; its gradient is added to
/// `defs`.
std::string paintOf(const std::string& fill, const Palettes& palettes, std::string& defs) {
    std::vector<std::string> stops = splitList(fill, isGradient(fill) ? '|' : ',');
    std::string kind = "linear:90";
    if (isGradient(fill)) {
        kind = stops.front();
        stops.erase(stops.begin());
    }
    // A lone palette becomes two stops, from its light colour to its main one, which is reached at
    // 85% and holds from there down.
    if (stops.size() == 1 && palettes.isPalette(stops[0])) {
        const Palette palette = palettes.palette(stops[0]);
        stops = {palette.light.hex(), palette.main.hex() + "@0.85"};
    }
    // A palette has two stops by now, so what is left here is a single colour, which needs no
    // gradient.
    if (stops.size() == 1) return palettes.color(stops[0]).hex();

    if (kind == "radial") {
        defs += "<radialGradient id=\"fill\">" + gradientStops(stops, palettes) + "</radialGradient>";
    } else {
        // The end points are shares of the painted shape's bounding box, on either side of its
        // centre. An angle of 90 gives (0.5, 0) to (0.5, 1), top to bottom, and 0 gives left to
        // right.
        const Matrix turn = Matrix::turn(parseNumber(splitList(kind, ':').back()));
        defs += "<linearGradient id=\"fill\"" + attribute("x1", formatNumber(0.5 - turn.a / 2)) +
                attribute("y1", formatNumber(0.5 - turn.b / 2)) + attribute("x2", formatNumber(0.5 + turn.a / 2)) +
                attribute("y2", formatNumber(0.5 + turn.b / 2)) + '>' + gradientStops(stops, palettes) +
                "</linearGradient>";
    }
    return "url(#fill)";
}

std::string strokeAttributes(const ShapeRequest& request, const Color& color, double width) {
    return attribute("stroke", color.hex()) + attribute("stroke-width", formatNumber(width)) +
           attribute("stroke-dasharray", argument(request, "dash")) +
           R"( stroke-linecap="round" stroke-linejoin="round")";
}

/// A path with the request's fill and stroke. `unit` is the length of one of the path's units in the box.
Layer painted(const ShapeRequest& request, const std::string& path, std::optional<Bounds> bounds, double unit = 1) {
    // paintOf fills `defs` while the element is being written, so the two are joined only at the
    // end. They go through withOwnIds together because the path refers to its gradient by id.
    const Palettes& palettes = request.arguments.palettes();
    std::string defs;
    std::string element =
        "<path" + attribute("d", path) + attribute("fill", paintOf(argument(request, "fill"), palettes, defs));
    if (const std::vector<std::string> stroke = splitList(argument(request, "stroke")); stroke[0] != "none") {
        // The stroke is written as colour and width, with 4 as the default width. Widths are in
        // box units, so they are divided by `unit`: at 0.05 a width of 4 becomes 80 path units and
        // is 4 again once scaled.
        const double width = (stroke.size() > 1 ? parseNumber(stroke[1]) : 4) / unit;
        element += strokeAttributes(request, palettes.color(stroke[0]), width);
        // Half of the stroke lies outside the path, so a whole width on each side is more than
        // enough.
        if (bounds) bounds = {bounds->left - width, bounds->top - width, bounds->right + width, bounds->bottom + width};
    }
    return {.content = withOwnIds(defs + element + "/>"), .bounds = bounds};
}

/// Radii go clockwise from the top left.
Layer roundedBox(const ShapeRequest& request, std::vector<double> radii) {
    const double w = request.width, h = request.height;
    if (radii.size() != 1 && radii.size() != 4) throw std::invalid_argument("r takes one radius or four");
    radii.resize(4, radii[0]);
    // One common factor shrinks all radii until the two on every side fit it, which keeps their
    // proportions. In a box of 100 x 40, radii of 30 are multiplied by 40 / 60 and become 20. The
    // tiny addend avoids dividing by zero for square corners.
    const double shrink = std::min({1.0, w / (radii[0] + radii[1] + 1e-9), h / (radii[1] + radii[2] + 1e-9),
                                    w / (radii[2] + radii[3] + 1e-9), h / (radii[3] + radii[0] + 1e-9)});
    for (double& radius : radii) radius *= shrink;
    const auto corner = [](double r, Point from, Point to) {
        return write(from) + 'A' + write({r, r}) + "0 0 1 " + write(to);
    };
    const double a = radii[0], b = radii[1], c = radii[2], d = radii[3];
    return painted(request,
                   'M' + corner(a, {0, a}, {a, 0}) + 'L' + corner(b, {w - b, 0}, {w, b}) + 'L' +
                       corner(c, {w, h - c}, {w - c, h}) + 'L' + corner(d, {d, h}, {0, h - d}) + 'Z',
                   Bounds{0, 0, w, h});
}

Layer oval(const ShapeRequest& request, double width, double height) {
    const Point left{(request.width - width) / 2, request.height / 2}, right{left.x + width, left.y};
    // The outline takes two half arcs, because SVG drops an arc that ends where it starts.
    const std::string arc = 'A' + write({width / 2, height / 2}) + "0 0 1 ";
    return painted(request, 'M' + write(left) + arc + write(right) + arc + write(left) + 'Z',
                   Bounds{0, 0, request.width, request.height});
}

/// A polygon whose corners are cut back by `rounding` and bridged with a curve.
Layer polygon(const ShapeRequest& request, const std::vector<Point>& corners) {
    if (corners.size() < 3) throw std::invalid_argument("a polygon needs three points");
    const double rounding = number(request, "r");
    const auto toward = [rounding](const Point& from, const Point& to) {
        // A cut takes at most half of a side, so the cuts from its two ends can meet but not
        // cross. On a side of length 10, rounding 3 gives a share of 0.3 and rounding 8 gives 0.5.
        // The lower limit on the length covers corners that coincide.
        const double share = std::min(0.5, rounding / std::max(std::hypot(to.x - from.x, to.y - from.y), 1e-9));
        return write({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    };
    std::string path;
    Bounds bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Point& corner = corners[i];
        // The path arrives from the previous corner's side, bends with the corner as control
        // point, and leaves toward the next. Adding `count` before subtracting keeps the unsigned
        // index from wrapping below zero. With no rounding all three points coincide and the
        // corner stays sharp.
        path += (i == 0 ? 'M' : 'L') + toward(corner, corners[(i + count - 1) % count]) + 'Q' + write(corner) +
                toward(corner, corners[(i + 1) % count]);
        bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y), std::max(bounds.right, corner.x),
                  std::max(bounds.bottom, corner.y)};
    }
    return painted(request, path + 'Z', bounds);
}

/// "x,y x,y ...", in which percentages are shares of the box.
std::vector<Point> readPoints(const ShapeRequest& request, const std::string& text) {
    std::vector<Point> points;
    for (const std::string& pair : splitList(text, ' ')) {
        // Repeated spaces in the list produce empty pieces.
        if (pair.empty()) continue;
        const auto [x, y] = request.arguments.pair(pair, request.width, request.height);
        points.push_back({x, y});
    }
    return points;
}

/// The renderer would silently end a path at the first thing that it cannot read.
const std::string& checkedPath(const std::string& path) {
    // An empty path fails the first test. Only the characters are checked, not whether each
    // command has the right number of coordinates.
    if (path.find_first_of("Mm") != 0 || path.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789.,-+e ") != path.npos) {
        throw std::invalid_argument("broken path \"" + path + "\" (arithmetic goes in braces)");
    }
    return path;
}

Layer drawStar(const ShapeRequest& request) {
    // Tips and notches alternate, so 5 points make 10 corners, 36 degrees apart. A single point
    // makes only two, which `polygon` rejects.
    const int count = 2 * static_cast<int>(number(request, "points"));
    const double radius = std::min(request.width, request.height) / 2;
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i) {
        const Matrix turn = Matrix::turn(360.0 * i / count);
        const double reach = i % 2 == 0 ? radius : radius * number(request, "inner");
        // With y running downward, the minus sign puts the first tip straight up.
        corners.push_back({request.width / 2 + reach * turn.b, request.height / 2 - reach * turn.a});
    }
    return polygon(request, corners);
}

Layer drawLine(const ShapeRequest& request) {
    std::string path = argument(request, "d");
    if (path.find_first_of("Mm") != 0) {
        // A list of points becomes path data: the exchange leaves "M" in `path` while the old text
        // is read, and SVG joins further coordinates after an M by lines. In a box 200 wide, "0,0
        // 50%,10" becomes "M0 0 100 10 ".
        const std::vector<Point> points = readPoints(request, std::exchange(path, "M"));
        for (const Point& point : points) path += write(point);
    }
    const Color color = request.arguments.palettes().color(argument(request, "color"));
    return {.content = "<path fill=\"none\"" + attribute("d", checkedPath(path)) +
                       strokeAttributes(request, color, number(request, "width")) + "/>"};
}

/// Without a font size the text is as large as its box allows; with one it only shrinks to the box's width.
Layer drawText(const ShapeRequest& request) {
    const Lettering lettering = request.typesetter.set(argument(request, "text"), *request.arguments.find("lang"));
    // Leaving early also keeps the divisions below from meeting ink without a size.
    if (lettering.path.empty()) return {};
    const Bounds& ink = lettering.ink;
    const double font = number(request, "font"), inkWidth = ink.right - ink.left;
    // The box's width is a limit in either case. Ink of 2000 x 500 units in a box of 100 x 40
    // allows 0.05 by width and 0.08 by height, so 0.05 is taken.
    const double scale =
        std::min(request.width / inkWidth, font > 0 ? font / Lettering::kEm : request.height / (ink.bottom - ink.top));
    const std::string& align = argument(request, "align");
    const double indent = (request.width - inkWidth * scale) * (align == "left" ? 0 : align == "right" ? 1 : 0.5);
    // With a font size, the lettering's own zero line goes to mid-height, so texts of one size
    // line up whatever letters they contain. Without one, the ink itself is centred.
    const double middle = font > 0 ? 0 : (ink.top + ink.bottom) / 2;

    Layer layer = painted(request, lettering.path, ink, scale);
    // The matrix is written with four decimals, too few for so small a factor.
    layer.content = "<g transform=\"scale(.01)\">" + layer.content + "</g>";
    // The bounds shrink with the content, and the matrix below makes up for both: a scale of 0.05
    // is written as 5.
    layer.bounds = layer.bounds->mapped(Matrix::scale(0.01, 0.01));
    layer.matrix = Matrix::shift(indent - ink.left * scale, request.height / 2 - middle * scale) *
                   Matrix::scale(scale * 100, scale * 100);
    // Only here is the font size known, in box units, so the finish is settled now and handed back
    // through the request.
    request.finish = suitedToText(request.finish, static_cast<float>(scale * Lettering::kEm));
    return layer;
}

Layer drawIcon(const ShapeRequest& request) {
    const double side = std::min(request.width, request.height);
    const std::string& swaps = argument(request, "swap");
    // The content is the icon's name rather than markup, and `isIcon` makes the painter look it
    // up. The matrix fits the icon's square into the box and centres it.
    Layer layer{.content = argument(request, "name"),
                .isIcon = true,
                .swaps = swaps == "none" ? std::vector<std::string>() : splitList(swaps),
                .matrix = Matrix::shift((request.width - side) / 2, (request.height - side) / 2) *
                          Matrix::scale(side / Icons::kSide, side / Icons::kSide),
                .bounds = Bounds{0, 0, Icons::kSide, Icons::kSide}};
    if (layer.swaps.size() % 2 != 0) throw std::invalid_argument("swap takes pairs of colours");
    // Swaps alternate between the colour to replace and its replacement. Only the replacements are
    // resolved through the palettes; the others stay as written.
    for (std::size_t i = 1; i < layer.swaps.size(); i += 2) {
        layer.swaps[i] = request.arguments.palettes().color(layer.swaps[i]).hex();
    }
    return layer;
}

std::vector<Option> stroked(std::vector<Option> parameters) {
    parameters.insert(parameters.end(), {{"stroke", "none"}, {"dash", "none"}});
    return parameters;
}

}  // namespace

const Shape* findShape(std::string_view name) {
    using R = const ShapeRequest&;
    // The table is static, so the returned pointer stays valid. An entry that draws through
    // `painted` must declare `fill`, `stroke` and `dash`, and one that uses `polygon` also `r`. A
    // group has no drawing function, so callers must check for null before calling it.
    static const Option fill{"fill", "white"};
    static const Shape shapes[] = {
        {"rect", stroked({fill, {"r", "0"}}), true, [](R r) { return roundedBox(r, r.arguments.numbers("_r")); }},
        {"pill", stroked({fill}), true, [](R r) { return roundedBox(r, {std::min(r.width, r.height) / 2}); }},
        {"ellipse", stroked({fill}), true, [](R r) { return oval(r, r.width, r.height); }},
        {"circle", stroked({fill}), true,
         [](R r) { return oval(r, std::min(r.width, r.height), std::min(r.width, r.height)); }},
        {"burst", stroked({fill, {"points", "5"}, {"inner", ".5"}, {"r", "6%"}}), true, drawStar},
        {"poly", stroked({{"d", ""}, fill, {"r", "0"}}), false,
         [](R r) { return polygon(r, readPoints(r, argument(r, "d"))); }},
        {"path", stroked({{"d", ""}, fill}), false, [](R r) { return painted(r, checkedPath(argument(r, "d")), {}); }},
        {"line", {{"d", ""}, {"color", "white"}, {"width", "6"}, {"dash", "none"}}, false, drawLine},
        {"text", stroked({{"text", ""}, fill, {"font", "0"}, {"align", "center"}}), true, drawText},
        {"icon", {{"name", ""}, {"swap", "none"}}, true, drawIcon},
        {"group", {}, false, nullptr},
    };
    const Shape* shape = std::ranges::find(shapes, name, &Shape::name);
    return shape == std::end(shapes) ? nullptr : shape;
}

Finish suitedToText(Finish finish, float fontSize) {
    // Automatic sizes become shares of the font size before suitedTo sees them: a font of 100 gets
    // an outline of 7 and a lip of 4.5. Sizes given explicitly are kept here.
    if (finish.outline.size == Finish::kAuto) finish.outline.size = fontSize * 0.07f;
    if (finish.lip.size == Finish::kAuto) finish.lip.size = fontSize * 0.045f;
    return finish.suitedTo(fontSize);
}

}  // namespace bake
