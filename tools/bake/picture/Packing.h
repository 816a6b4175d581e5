#pragma once

#include <vector>

#include "tools/bake/picture/Image.h"

namespace bake {

/// Pictures gathered on one texture.
struct Atlas {
    Image image;
    /// Where each picture lies, in the order given. None is rotated or trimmed.
    std::vector<PixelRect> places;
};

/// Packs pictures, each with its edge repeated once so that filtering takes nothing from a neighbour. Equal pictures
/// share a place. Throws `std::runtime_error` when they do not fit 4096 x 4096.
Atlas packAtlas(const std::vector<Image>& pictures);

/// A picture and its caption.
struct Exhibit {
    std::string caption;
    Image image;
};

class Studio;

/// Lays pictures out in rows for a person to look at.
Image contactSheet(const Studio& studio, const std::vector<Exhibit>& exhibits, int width = 1600,
                   std::uint32_t background = 0xFF6B6480);

}  // namespace bake
