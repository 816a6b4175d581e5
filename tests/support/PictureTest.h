#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/TemporaryFolder.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "tests/support/EngineTest.h"

namespace engine {

inline constexpr Color kPureRed{255, 0, 0}, kPureGreen{0, 255, 0}, kPureBlue{0, 0, 255};

/// An engine test with an asset folder of its own to write pictures and fonts into, and graphics on request.
class PictureTest : public EngineTest {
protected:
    /// Has Latin and Cyrillic letters; Arabic, Thai and Chinese come from the fallback fonts.
    static constexpr const char* kFont = "Font/NotoSans-Bold.ttf";

    PictureTest();
    ~PictureTest() override;

    /// Opens an offscreen surface. Call it before anything is loaded.
    void useGraphics();
    /// Puts `kFont` and its fallbacks among the assets.
    void installFonts();

    void writeAsset(const std::string& name, std::string_view bytes);
    /// Writes a PNG.
    void writePicture(const std::string& name, const Pixels& pixels);
    /// The function is given pixels from the top left.
    static Pixels paintPixels(int width, int height, const std::function<Color(int x, int y)>& colorAt);
    static Pixels plainPixels(int width, int height, Color color);

    /// Draws the scene and keeps the picture for the questions below.
    const Renderer::Stats& photograph();
    Color colorAt(Vec2 world) const;
    /// `EXPECT_TRUE(shows({10, 20}, kPureRed))`
    testing::AssertionResult shows(Vec2 world, Color expected, int tolerance = 3) const;
    /// How many pixels in a part of the world have a colour.
    int countPixels(const Rect& world, Color color) const;

    TemporaryFolder assets;
    std::unique_ptr<Surface> surface;
    Pixels photo;

private:
    std::string formerAssetRoot;
};

}  // namespace engine
