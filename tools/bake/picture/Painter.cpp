/*
 * Turns a drawing's layers into pixels, keeping their order so that later layers cover earlier
 * ones. Layers without children are collected into runs, and librsvg draws each run straight into
 * the target. A layer with children is painted by a nested Painter onto a scratch image, given its
 * finish there, and then composited. The matrix from drawing units to pixels is passed down, so
 * that sizes and margins can be converted on the way.
 */
#include "tools/bake/picture/Painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include <librsvg/rsvg.h>

#include "tools/bake/picture/Finishing.h"
#include "tools/bake/picture/Icons.h"

namespace bake {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Draws SVG elements, in pixel coordinates, over an image. Returns what is wrong with them, if anything.
std::optional<std::string> drawSvg(Image& image, const std::string& elements) {
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")" +
        std::to_string(image.width) + R"(" height=")" + std::to_string(image.height) + R"(">)" + elements + "</svg>";
    // Cairo draws directly into the image's own pixels, so what is already there stays underneath,
    // and the pixel vector must not be reallocated while the surface exists.
    const std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4));
    const std::unique_ptr<cairo_t, Releaser<cairo_destroy>> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};

    // Both calls share one error. Rendering runs only if loading gave a handle, so the error is
    // still null when it is passed on, as GLib requires.
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (handle) rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    cairo_surface_flush(surface.get());
    const std::unique_ptr<GError, Releaser<g_error_free>> fault(error);
    return fault ? std::optional<std::string>(g_strstrip(fault->message)) : std::nullopt;
}

/// Where layers can leave ink, in the drawing's units, if that is known of them all.
std::optional<Bounds> extent(const std::vector<Layer>& layers) {
    // One layer of unknown extent makes the whole result unknown, and so does an empty list. The
    // caller then falls back to the full working area.
    std::optional<Bounds> all;
    for (const Layer& layer : layers) {
        std::optional<Bounds> own = layer.children.empty() ? layer.bounds : extent(layer.children);
        if (!own) return std::nullopt;
        own = own->mapped(layer.matrix);
        // The finish is fitted to the shorter side after mapping, because its sizes are in the
        // parent's units. The 1.3 matches the margin in paintFinished.
        const auto size = static_cast<float>(std::min(own->right - own->left, own->bottom - own->top));
        const double reach = layer.finish.suitedTo(size).reach().bottom * 1.3;
        own = {own->left - reach, own->top - reach, own->right + reach, own->bottom + reach};
        all = !all ? *own
                   : Bounds{std::min(all->left, own->left), std::min(all->top, own->top),
                            std::max(all->right, own->right), std::max(all->bottom, own->bottom)};
    }
    return all;
}

/// Paints layers onto an image. Runs of plain layers go to the SVG renderer as one document; a finished layer is
/// painted apart and then laid on.
class Painter {
public:
    Painter(Image& target, const Matrix& toPixels, const Icons& icons)
        : target(target), toPixels(toPixels), icons(icons) {}

    void paint(const std::vector<Layer>& layers) {
        for (auto next = layers.begin(); next != layers.end();) {
            // Having children is what decides. Two plain layers, a group and another plain layer
            // give a run of two, the group, and a run of one.
            const auto finished = std::find_if(next, layers.end(), [](auto& layer) { return !layer.children.empty(); });
            if (next != finished) paintPlain({next, finished});
            if (finished == layers.end()) break;
            paintFinished(*finished);
            next = finished + 1;
        }
    }

private:
    void paintPlain(std::span<const Layer> layers) {
        std::string elements;
        for (const Layer& layer : layers) {
            elements += "<g transform=\"" + (toPixels * layer.matrix).svg() + "\">" +
                        (layer.isIcon ? icons.markup(layer) : layer.content) + "</g>";
        }
        // librsvg would leave such an element out without a word.
        const bool dropsAShadow = elements.find("<feDropShadow") != std::string::npos;
        const std::optional<std::string> fault =
            dropsAShadow ? "feDropShadow is not drawn; use 'shadow'" : drawSvg(target, elements);
        if (!fault) return;
        // An error in a joint document does not tell which layer caused it, so each is painted
        // alone and the first that fails throws with its own origin. If all of them pass alone,
        // the run's first layer is named below.
        if (layers.size() > 1) {
            for (const Layer& suspect : layers) paintPlain({&suspect, 1});
        }
        throw SourceError(layers.front().origin, "broken SVG: " + *fault);
    }

    void paintFinished(const Layer& layer) {
        const PixelRect area = workArea(layer);
        if (area.empty()) return;
        Image scratch(area.width, area.height);
        // The shift moves the area's corner to the scratch image's origin. With area.x at -120,
        // target column 0 falls on scratch column 120.
        Painter(scratch, Matrix::shift(-area.x, -area.y) * toPixels, icons).paint(layer.children);
        const PixelRect ink = scratch.inkBounds();
        if (ink.empty()) return;

        // The ink is measured in pixels but the finish is fitted in drawing units, so the size is
        // divided by the scale first and the fitted finish scaled up afterwards. Ink of 200 x 80
        // pixels at scale 2 counts as 40.
        const auto scale = static_cast<float>(toPixels.magnification());
        const Finish finish =
            layer.finish.suitedTo(static_cast<float>(std::min(ink.width, ink.height)) / scale).scaled(scale);
        // The finish needs room around the ink. A reach of 10, a bevel of 5 and an inset of 2 give
        // 13 + 2 + 2 + 3 = 20 pixels a side.
        const int margin = static_cast<int>(finish.reach().bottom * 1.3 + finish.bevel * 0.4 + finish.inset) + 3;
        Image image =
            scratch.cropped({ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin});
        applyFinish(image, finish);
        composite(target, image, area.x + ink.x - margin, area.y + ink.y - margin, finish.blend, finish.opacity);
    }

    /// The target and enough around it that a shape which leaves the picture gets no rim along the picture's edge.
    PixelRect workArea(const Layer& layer) const {
        constexpr double kOverscan = 120;
        const double overscan = kOverscan * toPixels.magnification();
        Bounds area{-overscan, -overscan, target.width + overscan, target.height + overscan};
        // A known extent can only shrink the area. If it lies wholly beyond the overscan, the
        // edges cross and the empty result makes paintFinished skip the layer.
        if (const auto known = extent(layer.children)) {
            const Bounds ink = known->mapped(toPixels);
            area = {std::max(area.left, ink.left - 2), std::max(area.top, ink.top - 2),
                    std::min(area.right, ink.right + 2), std::min(area.bottom, ink.bottom + 2)};
        }
        if (area.left >= area.right || area.top >= area.bottom) return {};
        // The area may start at negative coordinates, where a plain cast would round toward zero
        // and lose a column or row.
        const int x = static_cast<int>(std::floor(area.left)), y = static_cast<int>(std::floor(area.top));
        return {x, y, static_cast<int>(std::ceil(area.right)) - x, static_cast<int>(std::ceil(area.bottom)) - y};
    }

    Image& target;
    Matrix toPixels;
    const Icons& icons;
};

}  // namespace

Image paint(const Drawing& drawing, int width, int height, const Icons& icons) {
    Image image(width, height);
    Painter(image, Matrix::scale(width / drawing.width, height / drawing.height), icons).paint(drawing.layers);
    return image;
}

}  // namespace bake
