/*
 * Bakes picture sources into the folder the engine reads, then checks pixels, loaded assets,
 * faults and which files were written or removed. Most tests write sources, call bakeAll and look
 * at the output, its faults or its tally; draw skips the output and renders one sketch for pixel
 * checks. Source, cache and output folders last for a whole test, so successive bakes see each
 * other's results. The packing test needs no folders, and the last one reads the real art kit.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "tests/support/PictureTest.h"
#include "tools/bake/Files.h"
#include "tools/bake/Previews.h"
#include "tools/bake/jobs/Cache.h"
#include "tools/bake/jobs/Report.h"
#include "tools/bake/jobs/Runner.h"
#include "tools/bake/picture/Studio.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Alpha is in the top byte and blue in the lowest, which the shifts and masks below rely on.
constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

/// Bakes sources of its own into the folder that the engine reads.
class PictureBaking : public engine::PictureTest {
protected:
    // The output goes where the engine looks for assets, and the engine gets the key the baker
    // uses, so its own loaders can open the results.
    PictureBaking() {
        settings.sources = work.path() + "sources";
        settings.cache = work.path() + "cache";
        settings.output = assets.path();
        settings.threads = 2;
        engine::files::setSearchPaths({"720P", "720P-R"});
        engine::textures().setTextureKey(kKey);
    }
    // The search paths are global to the engine and would otherwise stay for the next test.
    ~PictureBaking() override { engine::files::setSearchPaths({}); }

    void source(const std::string& name, const std::string& text) { writeFile(settings.sources / name, text); }
    bool baked(const std::string& path) const { return fs::exists(settings.output / path); }

    /// Returns the faults, one a line.
    std::string bakeAll() {
        // Each bake gets a new report, so faults never carry over, while the tally is kept for the
        // test to read.
        Report report;
        std::ostringstream progress;
        tally = bakeAssets(settings, report, progress);
        std::string faults;
        for (const std::string& fault : report.faults()) faults += fault + '\n';
        return faults;
    }

    // The canvas is 100x100, so a percentage of it is also a number of pixels.
    Image draw(const std::string& layers) {
        Report report;
        const Sources sources(settings.sources, report);
        const Cache cache(settings.cache);
        return exhibitSketches(Studio(sources, cache, settings.packages), {"100x100: " + layers}, 1).at(0).image;
    }

    static constexpr engine::TextureKey kKey = engine::parseTextureKey(::settings::kTextureKey);
    engine::TemporaryFolder work;
    Settings settings = defaultSettings();
    Tally tally;
};

// Positions name centres: 20x10 at 30,80% starts at 20,75. A part keeps its proportions unless
// stretched: the 10x10 flag fits 100x40 at scale 4, so it starts at x 30 and its 5x5 rectangle
// becomes 20x20. Stretched, it is 50 wide, and the flip moves it to the right half. The outline
// adds 5 on each side of 20, the lip 10 more below, hence 30x40.
TEST_F(PictureBaking, LayersLandWhereTheirWordsSay) {
    source("parts.art", R"(
part flag 10x10 color=#f00 wide=0: rect color box=0,0,if(wide,10,5),5
part frame: group 20x20 @10,10: content)");
    const struct {
        const char* layers;
        PixelRect ink;
    } cases[] = {
        {"rect 20x10 @30,80%", {20, 75, 20, 10}},
        {"rect 20x10 scale=2 rot=90", {40, 30, 20, 40}},
        {"group box=50,0,50,40: rect 50% @w/4,h/4", {50, 0, 25, 20}},
        {"flag 100x40", {30, 30, 20, 20}},
        {"flag 100x40 stretch flip", {50, 30, 50, 20}},
        {"flag wide", {0, 0, 100, 50}},
        {"frame: rect 50%", {5, 5, 10, 10}},
        {"rect 20x20 outline=5 lip=10", {35, 35, 30, 40}},
    };
    for (const auto& [layers, expected] : cases) {
        Image image = draw(layers);
        // Pixels less than half opaque are cleared first, so that soft edges do not widen the
        // measured bounds.
        std::ranges::replace_if(
            image.pixels, [](std::uint32_t pixel) { return pixel >> 24 < 128; }, 0);
        const PixelRect ink = image.inkBounds();
        EXPECT_EQ(std::tie(ink.x, ink.y, ink.width, ink.height),
                  std::tie(expected.x, expected.y, expected.width, expected.height))
            << layers;
    }
}

// The circle's radius is 20 and its outline reaches 30: (50,22) is 28 from the centre and blue,
// but (26,26) is about 34 away and stays clear, so the outline follows the shape and not its box.
// With clip, the large blue rectangle shows only inside the red one; with cut, the circle opens a
// hole down to the white. Half opacity also halves the red channel, because the colours are
// premultiplied.
TEST_F(PictureBaking, FinishesChangeTheRightPixels) {
    const struct {
        const char* layers;
        int x, y;
        std::uint32_t color;
    } cases[] = {
        {"circle #f00 40x40 outline=#00f,10", 50, 22, kBlue},
        {"circle #f00 40x40 outline=#00f,10", 26, 26, 0},
        {"rect #f00 outline=#00f,10", 5, 50, kBlue},  // it makes room for the outline
        {"rect #f00 300x300 inset=10", 50, 0, kRed},  // the picture's edge is not the shape's
        {"rect; rect #f00 20x20: rect #00f 90x90 clip", 50, 50, kBlue},
        {"rect; rect #f00 20x20: rect #00f 90x90 clip", 20, 50, kWhite},
        {"rect; rect #f00 40x40: circle 20x20 cut", 50, 50, kWhite},
        {"rect #f00 hue=240", 50, 50, kBlue},
        {"rect #f00 opacity=.5", 50, 50, 0x80800000},
        {"icon red-square solid=#00f", 50, 50, kBlue},
        {"icon red-square swap=#f44336,#00f", 50, 50, kBlue},
    };
    for (const auto& [layers, x, y, color] : cases) EXPECT_EQ(draw(layers).at(x, y), color) << layers;

    // In a grey picture the lowest byte stands for the brightness; the flat colour would be 0x88
    // at both points.
    const Image ball = draw("circle #888 100% bevel");
    EXPECT_GT(ball.at(24, 18) & 0xFF, 0x98U) << "light falls from the top left";
    EXPECT_LT(ball.at(72, 82) & 0xFF, 0x84U);
}

// Both sources add to the sheet Sheets/pvr, the second under its own prefix, and their frames meet
// in one plist.
TEST_F(PictureBaking, TheEngineLoadsEachKindOfOutput) {
    source("a.art", R"(
sheet Sheets/pvr pvr: tile 270x135: rect
sheet Sheets/png png: tile 270x135: rect
sheet Sheets/webp webp: tile 270x135: rect
for ending in "pvr.z" png webp: picture Loose/dot.{ending} 90x90 once: rect #ff000080
bitmapfont BMFont/Price.fnt 90 "19.$": text char font=font)");
    source("b.art", R"(
sheet Sheets/pvr pvr prefix=More/
  glyphs Num/ 90 "18/": text char font=font outline=black
  hello 300x90 localized: text tr("hello"))");
    source("text/Words/En.json", R"({"hello": "Hello", "bye": "Bye", "": ""})");
    source("text/Words/Ja.json", R"({"hello": "飴"})");
    ASSERT_EQ(bakeAll(), "");

    for (const std::string format : {"pvr", "png", "webp"}) {
        ASSERT_TRUE(engine::spriteFrames().addSheet("Sheets/" + format + ".plist"));
        EXPECT_EQ(engine::spriteFrames().get(format + "/tile.png")->getSize(), engine::Size(80, 40));
        const std::string file = assets.path() + "720P-R/Loose/dot." + (format == "pvr" ? "pvr.z" : format);
        engine::Pixels dot = engine::ImageDecoder{kKey}.decode(file).value();
        // Brings the three formats to one form: red at alpha 128 becomes 128, 0, 0, 128.
        dot.premultiply();
        EXPECT_EQ(dot.width, 40);
        EXPECT_THAT(std::span(dot.at(9, 9), 4), testing::ElementsAre(128, 0, 0, 128)) << format;
    }
    // Here 270x135 is scaled by 2/3 to 180x90, and the frame starts at 1,1 to leave room for its
    // border.
    EXPECT_EQ(engine::plist::read("1080P/Sheets/png.plist")["frames"]["png/tile.png"].asString(), "1 1 180 90");

    const auto sizeOf = [](const std::string& frame) { return engine::spriteFrames().get("More/" + frame)->getSize(); };
    // Glyphs are as wide as their character but share one height, the slash included.
    EXPECT_LT(sizeOf("Num/1.png").width, sizeOf("Num/8.png").width);
    EXPECT_EQ(sizeOf("Num/1.png").height, sizeOf("Num//.png").height);
    const engine::Value frames = engine::plist::read("Sheets/pvr.plist")["frames"];
    // Thai has no text here, so it shares the rectangle of the English picture, while Japanese has
    // its own.
    EXPECT_EQ(frames["More/hello-En.png"], frames["More/hello-Th.png"]);
    EXPECT_NE(frames["More/hello-En.png"], frames["More/hello-Ja.png"]);

    const engine::Value japanese = engine::plist::read("Text/Words/Words-Ja.plist");
    // A key that a language lacks is filled from English, so the Japanese table still has bye.
    EXPECT_EQ(japanese["hello"].asString() + japanese["bye"].asString(), "飴Bye");
    EXPECT_EQ(engine::plist::read("Text/Words/Words.plist")["hello"].asString(), "Hello");

    EXPECT_GT(engine::make<engine::Label>("$ 1.99", "BMFont/Price.fnt")->getContentSize().width, 40);
    for (const char* font : {"PoetsenOne-Regular.ttf", "SourceHanSansCN-Regular.ttf", "GenJyuuGothicX-Bold.ttf",
                             "NotoNaskhArabic-Regular.ttf", "NotoNaskhArabic-Bold.ttf", "Itim-Regular.otf"}) {
        auto* label =
            engine::make<engine::Label>("飴 Pусский 简体 繁體 日本語 العربية ไทย", std::string("Font/") + font, 20.f);
        EXPECT_GT(label->getContentSize().width, 100) << font;
    }
    // A label could be wide enough and still have asked for something absent, so the engine's own
    // list must be empty too.
    EXPECT_THAT(engine::takeMissingAssets(), testing::IsEmpty());
}

TEST_F(PictureBaking, ABadSourceIsNamedAndTheRestStillBakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"sheet S png\n  a 9x9: blob", "bad.art:2: unknown part 'blob'"},
        {"sheet S png\n  a 9x9: icon blob", "bad.art:2: unknown icon 'blob'"},
        {"sheet S png\n  a 9x9: rect colour=white", "bad.art:2: 'rect' has no parameter 'colour'"},
        {"sheet S png\n  a 9x9: rect mauve", "bad.art:2: unknown colour 'mauve'"},
        {"sheet S png\n  a 9x9: rect\n  a 9x9: rect", "bad.art:3: duplicate frame 'S/a.png'"},
        {"sheet S png\n  a 9x9\n    rect\n    <g><path></g>", "bad.art:4: broken SVG"},
        {"sheet S png\n  a 9x9: path \"M0 0Lw/2 9\"", "bad.art:2: broken path"},
        {"sheet S png\n  a 9x9: rect @99,99", "bad.art:2: the picture comes out empty"},
        {"sheet S png\n  a: rect", "bad.art:2: 'a' needs a size"},
        {"sheet S png\n    a 9x9: rect\n  b 9x9: rect", "bad.art:3: the indentation"},
        {"part p: p\npicture p.png 9x9: p", "bad.art:1: 'p' uses itself"},
        {"picture ../p.png 9x9: rect", "bad.art:1: '../p.png' leaves the asset folder"},
        {"picture p.png 9x9\n  rect\n  <filter><feDropShadow/></filter>", "bad.art:3: broken SVG: feDropShadow"},
        {"bitmapfont f.fnt 20 \"\": digit char font", "bad.art:1: a bitmap font needs characters"},
        {"picture p.jpg 9x9: rect", "bad.art:1: 'p.jpg' does not end in"},
    };
    source("good.art", "picture good.png 9x9: rect");
    for (const auto& [text, fault] : cases) {
        // Deleted before each bake, so that finding it afterwards proves this bake restored it
        // beside the broken source.
        fs::remove(settings.output / "720P/good.png");
        source("bad.art", text);
        EXPECT_THAT(bakeAll(), HasSubstr(fault));
        EXPECT_TRUE(baked("720P/good.png")) << text;
    }
    source("text/T/En.json", "{\"a\": \"x\",\n\"a\": \"y\"}");
    // The last bad.art is still in the folder and reports its fault as well, hence the search for
    // a substring.
    EXPECT_THAT(bakeAll(), HasSubstr("En.json: 'a' has two different texts"));
}

TEST_F(PictureBaking, OnlyWhatChangedIsWrittenAndWhatIsGoneIsRemoved) {
    const std::string pictures = "picture a.png 90x90: dot\npicture b.png 90x90: rect\n";
    source("parts.art", "part dot: circle #f00");
    source("x.art", pictures + "picture c.png 9x9: rect");
    writeAsset("Config/Config.bin", "another tool's");
    ASSERT_EQ(bakeAll(), "");
    const std::string red = readFile(settings.output / "720P/a.png");
    bakeAll();
    // Nothing has changed since the first bake, so no file may be written again.
    EXPECT_EQ(tally.written, 0);

    // The new colour reaches a.png only through the part it uses. The comment moves b.png down a
    // line without changing it, so one file is written. c.png has lost its source and goes;
    // Config.bin was not made by this baker and stays.
    source("parts.art", "part dot: circle #0000ff");
    source("x.art", "# moved down a line\n" + pictures);
    bakeAll();
    EXPECT_EQ(tally.written, 1);
    EXPECT_NE(readFile(settings.output / "720P/a.png"), red);
    EXPECT_FALSE(baked("720P/c.png"));
    EXPECT_TRUE(baked("Config/Config.bin"));

    // Neither a source that cannot be read nor a partial bake costs the other outputs.
    source("x.art", "\"");
    EXPECT_NE(bakeAll(), "");
    source("x.art", pictures);
    source("parts.art", "part dot: circle #f00");
    // The filter ignores case and selects a.png alone. With the cache gone the picture has to be
    // made afresh, so equal bytes cannot come from a stored copy.
    settings.only = "A.PNG";
    fs::remove_all(settings.cache);
    bakeAll();
    EXPECT_TRUE(baked("720P/b.png"));
    EXPECT_EQ(readFile(settings.output / "720P/a.png"), red) << "the same source gives the same bytes";
}

// The counter rises only when the work really runs. The second fetch uses a new Cache object, so
// its answer must come from disk. The zero byte and the empty output check that contents are
// stored by length and not as terminated text.
TEST_F(PictureBaking, TheCacheMakesAThingOnceAndAgainIfItsEntryIsDamaged) {
    int made = 0;
    const Work job{"key", [&] { return ++made, Outputs{{"a", std::string("1\n\0", 3)}, {"b", ""}}; }};
    Cache(settings.cache).fetch(job);
    EXPECT_EQ(Cache(settings.cache).fetch(job).at(0).bytes, std::string("1\n\0", 3));
    EXPECT_EQ(made, 1);

    const fs::path entry = listFiles(settings.cache).at(0);
    // Five bytes fewer make the entry incomplete; it must be made again, not returned in part.
    fs::resize_file(entry, fs::file_size(entry) - 5);
    EXPECT_EQ(Cache(settings.cache).fetch(job).size(), 2U);
    EXPECT_EQ(made, 2);
}

// Each picture is filled with one colour of its own, and sizes vary from 1 to 31 by 1 to 23. The
// first is 8x12, so its place grown by a pixel on each side is 10x14 and must hold that colour
// alone; a neighbour's pixel in the border would break the match.
TEST(Packing, PicturesKeepTheirPixelsAndABorderOfTheirOwn) {
    std::vector<Image> pictures;
    for (std::uint32_t i = 1; i <= 40; ++i) pictures.emplace_back(1 + i * 7 % 31, 1 + i * 11 % 23, 0xFF000000 | i);
    const Atlas atlas = packAtlas(pictures);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto [x, y, width, height] = atlas.places[i];
        EXPECT_EQ(atlas.image.cropped({x - 1, y - 1, width + 2, height + 2}).pixels,
                  Image(pictures[i].width + 2, pictures[i].height + 2, pictures[i].pixels[0]).pixels);
    }
    // A picture too wide for an atlas is an error, not cropped or scaled.
    EXPECT_THROW(packAtlas({Image(4100, 1)}), std::runtime_error);
}

// Draws the gallery from the project's own kit and looks at the outermost pixels, where a shape
// too large for its frame would show.
TEST_F(PictureBaking, NothingInTheKitIsCutOffByItsFrame) {
    Report report;
    const Sources sources(defaultSettings().sources / "art/kit", report);
    const Cache cache(defaultSettings().cache);
    const auto exhibits = exhibitPictures(Studio(sources, cache, settings.packages), {"gallery"}, 1, 2, report);
    EXPECT_THAT(report.faults(), testing::IsEmpty());
    ASSERT_FALSE(exhibits.empty());
    for (const auto& [name, image] : exhibits) {
        if (name.empty() || name == "well" || name == "patterns") continue;  // letters and these fill their frames
        // Alpha is the top byte, so the largest pixel value also has the largest alpha. Below 64
        // of 255, a faint shadow may touch the edge, but a solid shape may not.
        std::uint32_t strongest = 0;
        for (int x = 0; x < image.width; ++x)
            strongest = std::max({strongest, image.at(x, 0), image.at(x, image.height - 1)});
        for (int y = 0; y < image.height; ++y)
            strongest = std::max({strongest, image.at(0, y), image.at(image.width - 1, y)});
        EXPECT_LT(strongest >> 24, 64U) << name;
    }
}

}  // namespace
}  // namespace bake
