/*
 * Checks pictures on their way from file bytes to the screen: decoding, sheets of named frames,
 * the texture cache, parallel and asynchronous loading, and frame animation. Files are written
 * into the asset folder and loaded back by name. Caches find frames and textures by name, but a
 * sprite holds on to what it shows, so emptying a cache does not blank it. Tests that take a
 * photograph call useGraphics first.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Display.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ParallelLoading.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

using namespace std::string_literals;

constexpr TextureKey kKey{1, 2, 3, 4};

// Pictures of 5 x 3 red pixels, in the three forms that a WebP file can take.
const std::string kWebPs[] = {
    "\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x0f\x00\x00\x00\x2f\x04\x80\x00\x00\x07\x10"
    "\xfd\x8f\xfe\x07\x22\xa2\xff\x01\x00"s,
    "\x52\x49\x46\x46\x40\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x20\x34\x00\x00\x00\x30\x02\x00\x9d\x01\x2a\x05"
    "\x00\x03\x00\x00\xc0\x12\x25\xa0\x02\x74\xba\x01\xf8\x01\xf8\x00\x04\x68\x00\x00\xfe\xfa\x21\x97\xff\x77\x9a"
    "\xb0\xd3\x77\xf5\xad\xff\xf5\xa3\x9f\xae\x89\xfe\xb4\x73\xff\x59\x58\x00"s,
    "\x52\x49\x46\x46\x68\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x58\x0a\x00\x00\x00\x10\x00\x00\x00\x04\x00\x00"
    "\x02\x00\x00\x41\x4c\x50\x48\x0d\x00\x00\x00\x01\x0f\xf0\xe4\xff\x88\x88\x30\x01\x11\xfd\x8f\x00\x00\x56\x50"
    "\x38\x20\x34\x00\x00\x00\x30\x02\x00\x9d\x01\x2a\x05\x00\x03\x00\x00\xc0\x12\x25\xa0\x02\x74\xba\x01\xf8\x01"
    "\xf8\x00\x04\x68\x00\x00\xfe\xfa\x21\x97\xff\x77\x9a\xb0\xd3\x77\xf5\xad\xff\xf5\xa3\x9f\xae\x89\xfe\xb4\x73"
    "\xff\x59\x58\x00"s,
};

class Pictures : public PictureTest {
protected:
    // The texture is named relative to the folder of the sheet, and frames maps a name to its
    // numbers in pixels.
    void writeSheet(const std::string& name, const std::string& texture, ValueMap frames) {
        writeAsset(name, plist::toText(ValueMap{{"texture", texture}, {"frames", std::move(frames)}}));
    }
};

TEST_F(Pictures, AreToldApartByContentAndKnowTheirSizeUndecoded) {
    const Pixels red = plainPixels(5, 3, kPureRed);
    writePicture("red.png", red);
    std::vector<std::string> contents{*files::read("red.png"), encodePvr(red, kKey), encodePvr(red, std::nullopt)};
    contents.insert(contents.end(), std::begin(kWebPs), std::end(kWebPs));
    for (const std::string& content : contents) {
        // All six contents get the same extension, so the format has to be found from the bytes.
        writeAsset("picture.any", content);
        for (const bool sizeOnly : {true, false}) {
            const auto pixels = ImageDecoder{kKey, sizeOnly}.decode(files::fullPath("picture.any"));
            ASSERT_TRUE(pixels) << content.substr(0, 16);
            EXPECT_EQ(std::pair(pixels->width, pixels->height), std::pair(5, 3));
            // (4, 2) is the last pixel. With sizeOnly the size is known but the pixel is not
            // there, so the checks that read it are skipped.
            ASSERT_EQ(pixels->contains(4, 2), !sizeOnly);
            if (sizeOnly) continue;
            EXPECT_GT(pixels->at(4, 2)[0], 245);
            EXPECT_LT(pixels->at(4, 2)[2], 10);
        }
    }
}

TEST_F(Pictures, PvrIsPremultipliedAndOpensOnlyWithItsKey) {
    // Alpha 128 of 255 scales 200 to 100 and 100 to 50.
    const std::string file = encodePvr(plainPixels(2, 2, {200, 100, 0, 128}), kKey);
    EXPECT_FALSE(decodePvr(file, {1, 2, 3, 5}));
    const auto pixels = decodePvr(file, kKey);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(std::vector(pixels->at(1, 1), pixels->at(1, 1) + 4), (std::vector<uint8_t>{100, 50, 0, 128}));
}

TEST_F(Pictures, DamagedFilesGiveNullAndOneLogLine) {
    useGraphics();
    const Pixels noise = paintPixels(32, 32, [](int x, int y) { return Color::hex(x * 7919 + y * 104729); });
    writePicture("whole.png", noise);
    std::vector<std::string> contents{"", "not a picture, but long enough to have a header"};
    // Each whole file is damaged in three ways: cut to 12 bytes, cut near the end, and filled with
    // 0xFF after its first 8 bytes. In the second way a file of 800 bytes loses 10 + 100 and keeps
    // 690.
    for (const std::string& whole : {*files::read("whole.png"), encodePvr(noise, std::nullopt), kWebPs[1]}) {
        contents.push_back(whole.substr(0, 12));
        contents.push_back(whole.substr(0, whole.size() - 10 - whole.size() / 8));
        contents.push_back(whole.substr(0, 8) + std::string(whole.size(), '\xFF'));
    }
    for (const std::string& content : contents) {
        writeAsset("bad.png", content);
        takeMissingAssets();
        const LogCapture log;
        EXPECT_EQ(make<Sprite>("bad.png"), nullptr);
        EXPECT_EQ(log.count("bad.png"), 1);
    }
    const LogCapture log;
    EXPECT_EQ(make<Image>("absent.png"), nullptr);
    EXPECT_EQ(log.count("absent.png"), 1);
}

TEST_F(Pictures, LoadedInParallelAreWholeAfterwardsAndADamagedOneShowsNothing) {
    useGraphics();
    // Five colours take turns, so neighbours differ and swapped pictures would be noticed. The
    // largest, 0x50A0F0, does not overflow a channel.
    const auto colorOf = [](int i) { return Color::hex(0x102030 * (i % 5 + 1)); };
    for (int i = 0; i < 20; ++i) writePicture(format("%d.png", i), plainPixels(16, 16, colorOf(i)));
    writeAsset("cut.png", files::read("0.png")->substr(0, 50));
    const LogCapture log;
    {
        const ParallelLoading outer;
        for (int i = 0; i < 20; ++i) {
            const ParallelLoading inner;
            scene()->addChildAt(make<Sprite>(format("%d.png", i)), {20.f * i + 20, 50});
        }
        // Emptying the cache inside the scope must not take the pictures from sprites already
        // made.
        textures().removeAll();
        // Lies over picture 0, whose colour must still show. Inside the scope a damaged file still
        // yields a sprite, while an absent one gives null at once.
        scene()->addChildAt(make<Sprite>("cut.png"), {20, 50});
        EXPECT_EQ(make<Sprite>("absent.png"), nullptr);
    }
    photograph();
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(shows({20.f * i + 20, 50}, colorOf(i))) << i;
    EXPECT_EQ(log.count("cut.png"), 1);
    EXPECT_EQ(make<Sprite>("cut.png"), nullptr);
}

TEST_F(Pictures, DamagedSheetsAddNoFrameAtAll) {
    writePicture("sheet.png", plainPixels(30, 30, kPureRed));
    // Four numbers are x, y, width and height; four more give the offset and the untrimmed size.
    // Refused are wrong counts, a non-number, a negative height, a width above the sheet's 30
    // pixels, a part at 5 that is 9 long in an untrimmed 10, and an x that overflows an int once
    // the width is added.
    for (const char* frame : {"", "1 2 3", "0 0 9 9 1", "0 0 31 9", "0 0 9 -9", "0 0 9 9 5 5 10 10",
                              "0 0 9 9 0 0 9 9 9", "0 0 x 9", "2147483647 0 9 9"}) {
        // Frame a is valid, so finding it afterwards would reveal a half added sheet.
        writeSheet("bad.plist", "sheet.png", {{"a", "0 0 9 9"}, {"b", frame}});
        takeMissingAssets();
        const LogCapture log;
        EXPECT_FALSE(spriteFrames().addSheet("bad.plist")) << frame;
        EXPECT_EQ(log.count("bad.plist"), 1);
        EXPECT_EQ(spriteFrames().find("a"), nullptr);
    }
    writeAsset("cut.plist", "<plist><dict><key>texture</key><str");
    writeSheet("blind.plist", "absent.png", {{"a", "0 0 9 9"}});
    const LogCapture log;
    for (const char* sheet : {"cut.plist", "blind.plist", "absent.plist"}) EXPECT_FALSE(spriteFrames().addSheet(sheet));
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(Pictures, TrimmedFramesKeepTheirPlaceAndOutliveTheCaches) {
    useGraphics();
    writePicture("Ui/sheet.png", paintPixels(60, 30, [](int x, int) { return x < 30 ? kPureRed : kPureGreen; }));
    // The sheet keeps the green 30 x 30 pixels from the upper left of a 90 x 60 picture. In points
    // that is 20 x 20 of 60 x 40, so with the lower left corner at (100, 100) green covers x 100
    // to 120 and y 120 to 140.
    writeSheet("Ui/sheet.plist", "sheet.png", {{"dot", "30 0 30 30 0 0 90 60"}});
    ASSERT_TRUE(spriteFrames().addSheet("Ui/sheet.plist"));
    auto* dot = stage(make<Sprite>("dot"));
    dot->place(Anchor::BottomLeft, {100, 100});
    EXPECT_EQ(dot->getContentSize(), Size(60, 40));

    spriteFrames().removeSheet("Ui/sheet.plist");
    textures().remove("Ui/sheet.png");
    step();
    EXPECT_EQ(spriteFrames().find("dot"), nullptr);
    EXPECT_EQ(textures().getCount(), 0);
    photograph();
    EXPECT_TRUE(shows({110, 130}, kPureGreen));
    EXPECT_TRUE(shows({110, 110}, kBlack));

    dot->setFlippedX(true);
    dot->setFlippedY(true);
    photograph();
    // Flipped both ways, the green lies at the lower right: x 140 to 160, y 100 to 120.
    EXPECT_TRUE(shows({150, 110}, kPureGreen));
    EXPECT_TRUE(shows({110, 130}, kBlack));
}

TEST_F(Pictures, ANameInTwoSheetsStaysUntilBothAreGone) {
    writePicture("sheet.png", plainPixels(30, 30, kPureRed));
    for (const char* sheet : {"a.plist", "b.plist"}) {
        writeSheet(sheet, "sheet.png", {{"coin", "0 0 9 9"}});
        spriteFrames().addSheet(sheet);
    }
    // The sheet added last goes first, so the name has to be kept by the earlier one.
    spriteFrames().removeSheet("b.plist");
    EXPECT_NE(spriteFrames().find("coin"), nullptr);
    spriteFrames().removeSheet("a.plist");
    EXPECT_EQ(spriteFrames().find("coin"), nullptr);
}

TEST_F(Pictures, EachAsynchronousRequestIsAnsweredOnceInALaterStep) {
    writePicture("a.png", plainPixels(6, 6, kPureRed));
    const LogCapture log;
    std::vector<Texture*> answers;
    const auto note = [&](Texture* texture) { answers.push_back(texture); };
    for (const char* file : {"a.png", "a.png", "absent.png"}) textures().loadAsync(file, note);
    EXPECT_TRUE(answers.empty());
    step(3);
    Texture* texture = textures().find("a.png");
    ASSERT_NE(texture, nullptr);
    // Both requests for one file get the same texture, the absent file is answered with null, and
    // answers keep the order of the requests.
    EXPECT_EQ(answers, (std::vector<Texture*>{texture, texture, nullptr}));

    textures().loadAsync("a.png", note);
    // Even a cached texture is handed over in a later step, not during the call.
    EXPECT_EQ(answers.size(), 3u);
    step();
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(Pictures, AnImageCanBeChangedAndCachedUnderAnyKey) {
    useGraphics();
    writePicture("a.png", plainPixels(30, 30, kWhite));
    auto* image = make<Image>("a.png");
    // Every fourth byte is alpha. The colour bytes stay 255, and white at alpha 128 over black
    // shows as 128.
    for (size_t alpha = 3; alpha < image->getPixels().bytes.size(); alpha += 4) image->getPixels().bytes[alpha] = 128;
    textures().add(*image, "Mask1");
    stage(make<Sprite>("Mask1"))->setPosition(50, 50);
    photograph();
    EXPECT_TRUE(shows({50, 50}, {128, 128, 128}));
}

TEST_F(Pictures, AFrameAnimationShowsEachFrameAndCanPutThePictureBack) {
    writePicture("a.png", plainPixels(6, 6, kPureRed));
    auto* sprite = stage(make<Sprite>("a.png"));
    const RefPtr original = sprite->getFrame();
    const FrameAnimation blink{{loadPicture("a.png"), loadPicture("a.png")}, 0.5f, true};
    sprite->runAction(animate(blink));
    // With two frames of 0.5 s, the first shows at 0.4 s and the second at 0.9 s; at 1.1 s the
    // animation is over and the earlier frame is back.
    run(0.4);
    EXPECT_EQ(sprite->getFrame(), blink.frames[0]);
    run(0.5);
    EXPECT_EQ(sprite->getFrame(), blink.frames[1]);
    run(0.2);
    EXPECT_EQ(sprite->getFrame(), original);
}

}  // namespace
}  // namespace engine
