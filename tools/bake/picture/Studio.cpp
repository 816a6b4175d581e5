/*
 * Composes a picture's layers into a drawing and turns drawings into pixels that are kept deflated
 * in the cache. `compose` settles the size of the box and refuses impossible ones before any layer
 * is worked out. `render` fixes the size in pixels first, because it goes into the cache key and
 * is needed again to unpack: the stored bytes hold pixels alone, with no width or height.
 */
#include "tools/bake/picture/Studio.h"

#include <algorithm>
#include <cmath>

#include <zlib.h>

#include "tools/bake/jobs/Cache.h"
#include "tools/bake/picture/Composer.h"
#include "tools/bake/picture/Icons.h"
#include "tools/bake/picture/Painter.h"
#include "tools/bake/picture/Typesetter.h"

namespace bake {
namespace {

constexpr double kLargestSide = 8192;

uLong byteCount(const Image& image) { return image.pixels.size() * sizeof(std::uint32_t); }

std::string deflated(const Image& image) {
    // `compressBound` gives the worst case, so the buffer has room for incompressible pixels.
    // `compress2` then overwrites `size` with the length really used.
    uLong size = compressBound(byteCount(image));
    std::string bytes(size, '\0');
    compress2(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(image.pixels.data()),
              byteCount(image), Z_BEST_SPEED);
    bytes.resize(size);
    return bytes;
}

Image inflated(const std::string& bytes, int width, int height) {
    Image image(width, height);
    uLong size = byteCount(image);
    // This fails for corrupt or truncated bytes, and for bytes that unpack to more than width x
    // height pixels.
    if (uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK) {
        throw std::runtime_error("a picture in the cache is damaged");
    }
    return image;
}

}  // namespace

Studio::Studio(const Sources& sources, const Cache& cache, const std::filesystem::path& packages)
    : library(sources),
      cache(cache),
      packageFolder(packages),
      iconSet(std::make_unique<Icons>(packages / "node_modules/@iconify-json/noto/icons.json")),
      type(std::make_unique<Typesetter>(packages)) {}

Studio::~Studio() = default;

Drawing Studio::compose(const std::vector<Statement>& layers, const Scope& scope, double width, double height,
                        const Origin& origin) const {
    if (std::min(width, height) <= 0 || std::max(width, height) > kLargestSide) {
        throw SourceError(origin, "a picture cannot be " + formatNumber(width) + " x " + formatNumber(height));
    }
    return {width, height, composeLayers(*this, layers, scope, {width, height}), origin};
}

Drawing Studio::compose(const Statement& picture, const Scope& scope) const {
    std::optional<std::string> written;
    // The first word that reads as a size counts and later ones are ignored. A `size` option
    // overrides it.
    for (const std::string& word : picture.words) {
        if (!written) written = sizeWord(word);
    }
    if (const std::string* option = picture.option("size")) written = *option;
    if (!written) picture.fail("'" + picture.head + "' needs a size, such as 170x170");
    std::pair<double, double> size;
    atStatement(picture, [&] { size = scope.pair(*written); });
    return compose(picture.children, scope, size.first, size.second, picture.origin);
}

Image Studio::render(const Drawing& drawing, double scale) const {
    // At 720/1620 a width of 170 gives 75.6, so 76 pixels. A side that rounds to 0 still gets one
    // pixel.
    const int width = std::max(1, static_cast<int>(std::lround(drawing.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(drawing.height * scale)));
    Image image;
    // Leaves the pixels in `image` besides returning them deflated, so that a fresh picture need
    // not be unpacked again.
    const auto paintAndKeep = [&] {
        image = paint(drawing, width, height, *iconSet);
        // Thrown before there is any output, so an empty picture is not handed over for storing.
        if (image.inkBounds().empty()) throw SourceError(drawing.origin, "the picture comes out empty");
        return Outputs{{"", deflated(image)}};
    };
    const std::string key = "pixels " + std::to_string(width) + ' ' + std::to_string(height) + ' ' + drawing.key();
    const Outputs stored = cache.fetch({key, paintAndKeep});
    // `image` still has no pixels if `paintAndKeep` did not run in this call. After painting it
    // has at least one, as both sides are at least 1.
    return image.pixels.empty() ? inflated(stored.at(0).bytes, width, height) : image;
}

}  // namespace bake
