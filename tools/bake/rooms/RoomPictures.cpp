/*
 * Makes the pictures of a room by cutting out each furnishing once and pasting the cutouts
 * together. A cutout holds the visible pixels of a furnishing and its centre in canvas units;
 * whole views stack them by depth, and icons and framed pictures are cropped from cutouts or from
 * such views. Everything is drawn at the scale of the shared definition. Cutouts are remembered by
 * the address of their furnishing, so the places must not move or change while a painter is in
 * use.
 */
#include "tools/bake/rooms/RoomPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo.h>

#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

constexpr double kScale = kSharedDefinition.scale;
constexpr double kAvatarSide = 250;
constexpr double kSampleSide = 640;
constexpr double kRugIconStretch = 2;

// Rounds to the nearest pixel, at 4 pixels for 9 units: the canvas of 4020x4350 becomes 1787x1933.
int pixels(double units) { return static_cast<int>(std::lround(units * kScale)); }

// The surface draws directly into the image's own pixels and copies nothing, so the image must
// outlive it and must not be resized meanwhile.
auto surfaceOf(Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(image.pixels.data());
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, 4 * image.width),
        cairo_surface_destroy);
}

// Takes a copy, because a surface needs pixels that it may write to. A side of 0 becomes 1.
Image resized(Image source, int width, int height) {
    Image target(std::max(width, 1), std::max(height, 1));
    const auto from = surfaceOf(source);
    const auto to = surfaceOf(target);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(to.get()), cairo_destroy);
    cairo_scale(context.get(), 1.0 * target.width / source.width, 1.0 * target.height / source.height);
    cairo_set_source_surface(context.get(), from.get(), 0, 0);
    // Beyond its edge the source repeats its last pixels. Otherwise the filter would mix in
    // transparency and leave a faint border.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
    cairo_surface_flush(to.get());
    return target;
}

/// The thing itself, without the faint shadow and light that it casts.
PixelRect solidBounds(Image image) {
    // Pixels with an alpha below 150 of 255 are cleared, in a copy that leaves the caller's
    // picture as it is. If nothing solid remains, the whole picture counts.
    std::ranges::replace_if(
        image.pixels, [](std::uint32_t pixel) { return pixel >> 24 < 150; }, 0);
    const PixelRect solid = image.inkBounds();
    return solid.empty() ? PixelRect{0, 0, image.width, image.height} : solid;
}

/// Whether something solid in the kept part of a picture runs into the picture's edge.
bool isCutOff(const Image& whole, const PixelRect& kept) {
    const PixelRect solid = solidBounds(whole.cropped(kept));
    // Back in the coordinates of the whole picture. Being cut by the edge of the room is fine;
    // touching the edge of the rendered picture means that the bleed was too small.
    const int x = kept.x + solid.x, y = kept.y + solid.y;
    return x == 0 || y == 0 || x + solid.width == whole.width || y + solid.height == whole.height;
}

Image partForIcon(const Cutout& item, const Place& slot) {
    // A cutout stores its centre, so its top left corner on the canvas is worked out again here.
    // The slot's icon limits are then taken relative to that corner.
    const int left = pixels(item.x) - item.image.width / 2, top = pixels(item.y) - item.image.height / 2;
    const int from = std::max(pixels(slot.iconFrom) - left, 0);
    const int to = std::min(pixels(slot.iconTo) - left, item.image.width);
    // Only the lower end is cut. The top of the item is always kept.
    const int height = std::min(pixels(slot.iconFoot) - top, item.image.height);
    if (from >= to || height <= 0) throw SourceError(slot.origin, "its icon shows nothing of it");
    return item.image.cropped({from, 0, to - from, height});
}

void placeOnCanvas(Image& canvas, const Cutout& cutout) {
    // Half the size is turned back into units before it is taken from the centre, so that the
    // corner is rounded just once.
    composite(canvas, cutout.image, pixels(cutout.x - cutout.image.width / kScale / 2),
              pixels(cutout.y - cutout.image.height / kScale / 2));
}

}  // namespace

const Cutout& RoomPainter::cutout(const Furnishing& furnishing) {
    if (const auto known = cutouts.find(&furnishing); known != cutouts.end()) return known->second;
    const Image whole = studio.render(furnishing.drawing, kScale);
    const int left = pixels(furnishing.left), top = pixels(furnishing.top);
    const PixelRect ink = whole.inkBounds();
    // Keeps only the ink that lies on the canvas. A furnishing at -160 starts at pixel -71, so its
    // first 71 columns are dropped.
    const int x = std::max(ink.x, -left), y = std::max(ink.y, -top);
    const PixelRect kept{x, y, std::min(ink.x + ink.width, pixels(kRoomWidth) - left) - x,
                         std::min(ink.y + ink.height, pixels(kRoomHeight) - top) - y};
    if (kept.empty()) throw SourceError(furnishing.drawing.origin, "this lies outside the room");
    if (isCutOff(whole, kept)) throw SourceError(furnishing.drawing.origin, "this reaches too far out of its box");
    return cutouts[&furnishing] = {whole.cropped(kept), (left + x + kept.width / 2.0) / kScale,
                                   (top + y + kept.height / 2.0) / kScale};
}

Image RoomPainter::view(int style) {
    // A multimap keeps equal keys in the order of insertion, so of two places at the same depth
    // the one declared later is in front.
    std::multimap<int, const Furnishing*> backToFront;
    for (const Place& place : room.places) {
        if (const Furnishing* seen = place.seenIn(style)) backToFront.emplace(place.z, seen);
    }
    Image canvas(pixels(kRoomWidth), pixels(kRoomHeight), 0xFF000000);
    for (const auto& [z, furnishing] : backToFront) placeOnCanvas(canvas, cutout(*furnishing));
    return canvas;
}

Image RoomPainter::photograph(const Image& view, const Bounds& part, int width) {
    const PixelRect rect{pixels(part.left), pixels(part.top), pixels(part.right - part.left),
                         pixels(part.bottom - part.top)};
    // The height keeps the proportions and is rounded up: a part of 300x200 pixels at width 100
    // becomes 67 high, not 66.
    return resized(view.cropped(rect), width, (width * rect.height + rect.width - 1) / rect.width);
}

// The slot must have a look of its own in this style. Unlike `Place::seenIn`, this does not fall
// back to style 1.
Image RoomPainter::avatar(const Place& slot, int style) {
    const Cutout& item = cutout(*slot.looks[style]);
    if (slot.isSurface) {
        // The surface is put alone on an otherwise transparent canvas, and a square of 640 units
        // round the pin is framed as its sample.
        Image canvas(pixels(kRoomWidth), pixels(kRoomHeight));
        placeOnCanvas(canvas, item);
        constexpr double kHalf = kSampleSide / 2;
        return framed(canvas, {slot.pinX - kHalf, slot.pinY - kHalf, slot.pinX + kHalf, slot.pinY + kHalf},
                      "room-sample", kAvatarSide, kAvatarSide);
    }
    const Image shown = partForIcon(item, slot);
    const PixelRect solid = solidBounds(shown);
    // A rug that the icon limits have trimmed at the sides is left in its proportions.
    const bool isWholeRug = slot.isRug && shown.width == item.image.width;
    const int height = static_cast<int>(solid.height * (isWholeRug ? kRugIconStretch : 1));
    // The longer side fills the icon's 111 pixels. A whole rug of 400x100 counts as 400x200 and
    // becomes 111x55.
    const int side = pixels(kAvatarSide), longest = std::max(solid.width, height);
    const Image small = resized(shown.cropped(solid), solid.width * side / longest, height * side / longest);
    // On the shorter side the offset is negative, which centres the item in the square: (55 - 111)
    // / 2 gives -28.
    return small.cropped({(small.width - side) / 2, (small.height - side) / 2, side, side});
}

Drawing RoomPainter::drawPart(const std::string& name, double width, double height) const {
    const Statement part{room.origin, name, {"100%"}};
    return studio.compose({part}, studio.sources().emptyScope(), width, height, room.origin);
}

Image RoomPainter::framed(const Image& view, const Bounds& part, const std::string& name, double width,
                          double height) const {
    // The window is drawn first, and its ink decides where the view goes and how wide it is. The
    // frame comes last so that it lies over the view's edges.
    Image picture = studio.render(drawPart(name + "-window", width, height), kScale);
    const PixelRect window = picture.inkBounds();
    composite(picture, photograph(view, part, window.width), window.x, window.y, Blend::Clip);
    composite(picture, studio.render(drawPart(name + "-frame", width, height), kScale), 0, 0);
    return picture;
}

// Joins the keys of the window and frame drawings, so it changes when one of them does. Nothing is
// rendered for it, and the size of 1500 is merely the same for all.
std::string RoomPainter::framesKey() const {
    std::string key;
    for (const std::string name : {"room-sample", "room-design", "room-card", "room-dark"}) {
        key += drawPart(name + "-window", 1500, 1500).key() + drawPart(name + "-frame", 1500, 1500).key();
    }
    return key;
}

}  // namespace bake
