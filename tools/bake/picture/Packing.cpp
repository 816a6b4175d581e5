/*
 * Gathers finished pictures onto larger ones in two independent ways. packAtlas reduces equal
 * pictures to one rectangle, lets stb_rect_pack place the rectangles, and copies each picture in
 * with its border. contactSheet fills rows from left to right, measures them first and only then
 * allocates the sheet, and has the studio render each caption as a small drawing of its own.
 */
#include "tools/bake/picture/Packing.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include "tools/bake/picture/Studio.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kBorder = 1;

/// Places the rectangles in about a square, widening it until they fit.
void arrange(std::vector<stbrp_rect>& rects) {
    // The first try is as wide as a square of the same area, but never narrower than the widest
    // rectangle. Each try may use the full height of 4096, so widening starts only when the stack
    // would be taller than that.
    double area = 0;
    int width = 1;
    for (const stbrp_rect& rect : rects) {
        area += static_cast<double>(rect.w) * rect.h;
        width = std::max(width, rect.w);
    }
    width = std::max(width, static_cast<int>(std::sqrt(area)));
    // The extra 1 keeps widths below 8 growing, as in 100, 113, 128. Clamping makes the last try
    // exactly 4096 wide.
    for (;; width += width / 8 + 1) {
        width = std::min(width, kLargestSide);
        // With as many nodes as the target is wide, stb_rect_pack need not round widths up.
        std::vector<stbrp_node> nodes(width);
        stbrp_context context;
        stbrp_init_target(&context, width, kLargestSide, nodes.data(), width);
        // Positions are written into `rects` without changing its order, which packAtlas relies on
        // when it looks them up by index.
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return;
        if (width == kLargestSide) throw std::runtime_error("the pictures do not fit one 4096 x 4096 texture");
    }
}

// `place` is the picture's own rectangle without the border. Clamping repeats the nearest edge
// pixel, corners included, so the picture needs at least one pixel.
void copyWithBorder(Image& atlas, const Image& picture, const PixelRect& place) {
    for (int y = -kBorder; y < picture.height + kBorder; ++y) {
        for (int x = -kBorder; x < picture.width + kBorder; ++x) {
            atlas.at(place.x + x, place.y + y) =
                picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

Image captionPicture(const Studio& studio, const std::string& caption, int width, int height) {
    Scope scope = studio.sources().emptyScope();
    scope.set("caption", caption);
    return studio.render(studio.compose(parseStatements("text caption font=15", {}), scope, width, height, {}), 1);
}

}  // namespace

Atlas packAtlas(const std::vector<Image>& pictures) {
    std::vector<stbrp_rect> rects;
    std::vector<std::size_t> rectOf;
    for (const Image& picture : pictures) {
        const auto twin = std::ranges::find_if(rects, [&](const stbrp_rect& rect) {
            return pictures[rect.id].width == picture.width && pictures[rect.id].pixels == picture.pixels;
        });
        // Without a twin this is the index that the rectangle added below will get. Pictures A, B,
        // A give 0, 1, 0 and two rectangles.
        rectOf.push_back(twin - rects.begin());
        if (twin != rects.end()) continue;
        rects.push_back(
            {static_cast<int>(rectOf.size() - 1), picture.width + 2 * kBorder, picture.height + 2 * kBorder});
    }
    arrange(rects);

    int width = 1, height = 1;
    for (const stbrp_rect& rect : rects) {
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    Atlas atlas{Image(width, height), {}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const stbrp_rect& rect = rects[rectOf[i]];
        atlas.places.push_back({rect.x + kBorder, rect.y + kBorder, pictures[i].width, pictures[i].height});
        copyWithBorder(atlas.image, pictures[i], atlas.places.back());
    }
    return atlas;
}

Image contactSheet(const Studio& studio, const std::vector<Exhibit>& exhibits, int width, std::uint32_t background) {
    constexpr int kGap = 10, kCaptionHeight = 22, kNarrowestCell = 96;
    constexpr std::uint32_t kBackdrop = 0x14000000;  // shows where a picture's own rectangle ends

    for (const Exhibit& exhibit : exhibits) width = std::max(width, exhibit.image.width + 2 * kGap);
    std::vector<PixelRect> cells;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Exhibit& exhibit : exhibits) {
        const int cellWidth = std::max(exhibit.image.width, kNarrowestCell);
        // `bottom` already includes the caption and gap of the tallest cell so far. At width 1600,
        // pictures 500 wide start at 10, 520 and 1030, and the fourth begins a new row.
        if (x + cellWidth + kGap > width) x = kGap, y = bottom;
        cells.push_back({x, y, cellWidth, exhibit.image.height});
        x += cellWidth + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + exhibit.image.height + kCaptionHeight + kGap);
    }

    Image sheet(std::max(right, 1), std::max(bottom, 1), background);
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        const auto& [caption, image] = exhibits[i];
        const PixelRect& cell = cells[i];
        const int left = cell.x + (cell.width - image.width) / 2;
        composite(sheet, Image(image.width, image.height, kBackdrop), left, cell.y);
        composite(sheet, image, left, cell.y);
        if (caption.empty()) continue;
        composite(sheet, captionPicture(studio, caption, cell.width, kCaptionHeight), cell.x, cell.y + cell.height);
    }
    return sheet;
}

}  // namespace bake
