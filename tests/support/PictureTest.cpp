/*
 * Lets a test write its own assets, draw the scene offscreen and ask which colours came out. The
 * asset root points at the fixture's temporary folder for as long as the fixture lives.
 * `photograph()` needs the surface from `useGraphics()` and stores the picture that `colorAt()`,
 * `shows()` and `countPixels()` read, so these describe the last photograph and not the scene as
 * it is now.
 */
#include "tests/support/PictureTest.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

/// Where Debian's Noto packages put their files.
const std::filesystem::path kSystemFonts = "/usr/share/fonts";

// The largest difference of a channel decides, and alpha is ignored. (10, 20, 30) and (12, 20, 25)
// differ by 2, 0 and 5, so they are alike at tolerance 5 but not at 3.
bool isAlike(Color a, Color b, int tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

}  // namespace

// The former root is read in the initialiser, before the body replaces it.
PictureTest::PictureTest() : formerAssetRoot(files::assetRoot()) { files::setAssetRoot(assets.path()); }

// The body runs before the members are destroyed, so the root no longer points at `assets` when
// that folder object goes.
PictureTest::~PictureTest() { files::setAssetRoot(formerAssetRoot); }

void PictureTest::useGraphics() {
    surface = Surface::openOffscreen(display().getFrameSize());
    if (!surface) throw std::runtime_error("no offscreen graphics");
}

void PictureTest::installFonts() {
    files::createFolders(assets.path() + "Font");
    ValueVector fallbacks;
    for (const char* file : {"truetype/noto/NotoSans-Bold.ttf", "truetype/noto/NotoNaskhArabic-Bold.ttf",
                             "truetype/noto/NotoSansThai-Bold.ttf", "opentype/noto/NotoSansCJK-Bold.ttc"}) {
        const std::string name = "Font/" + files::nameOf(file);
        // Links the font instead of copying it. Creating a link succeeds even if its target is
        // absent, so a font that is not installed shows up only when it is loaded. An existing
        // link makes this throw, so call `installFonts()` once per test.
        std::filesystem::create_symlink(kSystemFonts / file, assets.path() + name);
        fallbacks.emplace_back(name);
    }
    writeAsset("Font/Fallbacks.plist", plist::toText(fallbacks));
}

void PictureTest::writeAsset(const std::string& name, std::string_view bytes) {
    files::createFolders(files::folderOf(assets.path() + name));
    // A failed `ASSERT_TRUE` leaves only this function; the calling test carries on unless it
    // checks for fatal failures.
    ASSERT_TRUE(files::write(assets.path() + name, bytes));
}

void PictureTest::writePicture(const std::string& name, const Pixels& pixels) {
    files::createFolders(files::folderOf(assets.path() + name));
    ASSERT_TRUE(savePng(pixels, assets.path() + name));
}

Pixels PictureTest::paintPixels(int width, int height, const std::function<Color(int, int)>& colorAt) {
    Pixels pixels = Pixels::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, pixels.at(x, y));
        }
    }
    return pixels;
}

Pixels PictureTest::plainPixels(int width, int height, Color color) {
    return paintPixels(width, height, [color](int, int) { return color; });
}

const Renderer::Stats& PictureTest::photograph() {
    // Draws without stepping the director, so nothing moves on between the last step and the
    // picture.
    director().draw();
    photo = surface->capture();
    return surface->getRenderer().getStats();
}

Color PictureTest::colorAt(Vec2 world) const {
    // Both axes use the scale of the width. With 720 pixels for 480 points it is 1.5, so (10, 20)
    // becomes pixel (15, 30). World y grows upwards while rows count from the top, which makes
    // that row 1280 - 1 - 30 = 1249. The point has to lie inside the picture.
    const Vec2 pixel = world * (photo.width / winSize().width);
    const uint8_t* channels = photo.at(static_cast<int>(pixel.x), photo.height - 1 - static_cast<int>(pixel.y));
    return {channels[0], channels[1], channels[2]};
}

testing::AssertionResult PictureTest::shows(Vec2 world, Color expected, int tolerance) const {
    const Color seen = colorAt(world);
    if (isAlike(seen, expected, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << format("(%g, %g) shows %d, %d, %d", world.x, world.y, seen.r, seen.g, seen.b);
}

int PictureTest::countPixels(const Rect& world, Color color) const {
    // The width of one pixel in points, used as the sampling distance. At 480 points over 720
    // pixels it is 2/3, so an area of 10 x 10 points is sampled about 15 times each way.
    const float pixel = winSize().width / photo.width;
    int count = 0;
    for (float y = world.minY(); y < world.maxY(); y += pixel) {
        for (float x = world.minX(); x < world.maxX(); x += pixel) count += isAlike(colorAt({x, y}), color, 8);
    }
    return count;
}

}  // namespace engine
