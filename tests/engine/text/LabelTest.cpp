/*
 * Checks labels from measuring and line breaking to the pixels they draw. Layout tests need only
 * the installed fonts and compare sizes or the cells of characters; drawing tests switch graphics
 * on, take a picture and look at points or count pixels. Log captures prove that a missing glyph
 * or damaged file is reported once, and they must be open before the label is made.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

class Labels : public PictureTest {
protected:
    Labels() { installFonts(); }

    static Label* label(const std::string& text, float size = 20) { return make<Label>(text, kFont, size); }
    static TextLayout layOut(std::u32string_view text, const TextFormat& format = {.fontSize = 20}) {
        return layOutText(text, *Typeface::load(kFont), format);
    }

    /// The text with a "|" wherever a new line starts.
    static std::string wrap(const std::string& text, const std::string& widest, bool anywhere = false) {
        const std::u32string characters = decodeUtf8(text);
        const auto cells =
            layOut(characters,
                   {.fontSize = 20, .maxLineWidth = label(widest)->getWidth() + 1, .breaksAnywhere = anywhere})
                .cells;
        std::u32string marked;
        // Reads the first cell unchecked, so the text must begin with a character that has one.
        float line = cells.front()->minY();
        for (size_t i = 0; i < cells.size(); ++i) {
            // Cells match characters by index. A character without a cell is copied and leaves the
            // current line as it was; otherwise a changed lower edge means that a new line starts
            // here.
            if (cells[i] && std::exchange(line, cells[i]->minY()) != cells[i]->minY()) marked += U'|';
            marked += characters[i];
        }
        return encodeUtf8(marked);
    }

    void writeBitmapFont() {
        writePicture("BMFont/price.png",
                     paintPixels(60, 30, [](int x, int) { return x < 30 ? kPureRed : kPureGreen; }));
        writeAsset("BMFont/price.fnt",
                   "common lineHeight=45\npage id=0 file=\"price.png\"\nchars count=2\n"
                   "char id=49 x=0 y=0 width=30 height=30 xoffset=0 yoffset=0 xadvance=33\n"
                   "char id=50 x=30 y=0 width=30 height=30 xoffset=0 yoffset=15 xadvance=33\n"
                   "kerning first=49 second=50 amount=-3\n");
    }
};

TEST_F(Labels, KnowTheirSizeAfterEveryChangeWithoutGraphics) {
    auto* text = label("HHH");
    const Size three = text->getContentSize();
    text->setString("HHHHHH\nH");
    // Six letters against three double the width, and two lines double the height.
    EXPECT_TRUE(isNear(text->getContentSize().at(1, 1), three.at(2, 2)));
    text->setFontSize(10);
    EXPECT_TRUE(isNear(text->getContentSize().at(1, 1), three.at(1, 1)));
    text->setLetterSpacing(2);
    text->setLineSpacing(-3);
    text->setOutline(kBlack, 1);
    // Six letters have five gaps of 2, and an outline of 1 adds 2 in both directions. The height
    // loses 3 at the one gap between lines.
    EXPECT_TRUE(isNear(text->getContentSize().at(1, 1), three.at(1, 1) + Vec2(5 * 2 + 2, -3 + 2)));
    text->setString("");
    EXPECT_EQ(text->getContentSize(), Size());
    text->setDimensions({80, 30});
    EXPECT_EQ(text->getContentSize(), Size(80, 30));
}

TEST_F(Labels, WrapWhereTheLanguageAllows) {
    EXPECT_EQ(wrap("one two three", "one two"), "one two |three");
    // There is room for "one two th", yet a word that fits on a line of its own is moved there
    // whole unless breaks are allowed anywhere.
    EXPECT_EQ(wrap("one two three", "one two th"), "one two |three");
    EXPECT_EQ(wrap("one two three", "one two th", true), "one two th|ree");
    EXPECT_EQ(wrap("HHHHHHH", "HHH"), "HHH|HHH|H");
    // Even a box narrower than one letter takes one per line, so the layout makes progress.
    EXPECT_EQ(wrap("HH", "."), "H|H");
    EXPECT_EQ(wrap("甜蜜的关卡", "甜蜜的"), "甜蜜的|关卡");
    // The full stop may not begin a line, so it pulls the character before it down, even when
    // breaks are allowed anywhere. The Japanese length mark below does the same.
    EXPECT_EQ(wrap("甜蜜的。关", "甜蜜的", true), "甜蜜|的。关");
    EXPECT_EQ(wrap("ボムケーキ", "ボムケ"), "ボム|ケーキ");
    // This Thai vowel is written before its consonant and must stay with it, although it would
    // still fit on the first line.
    EXPECT_EQ(wrap("กกกเกม", "กกกเ"), "กกก|เกม");
}

TEST_F(Labels, AlignInTheirBox) {
    const auto cellIn = [](HAlign horizontal, VAlign vertical) {
        return *layOut(U"H", {.fontSize = 20, .dimensions = {100, 60}, .hAlign = horizontal, .vAlign = vertical})
                    .cells[0];
    };
    const Rect first = cellIn(HAlign::Left, VAlign::Top);
    const Rect last = cellIn(HAlign::Right, VAlign::Bottom);
    // The y axis points up, so the top of the box is at 60.
    EXPECT_TRUE(isNear({first.minX(), first.maxY()}, {0, 60}));
    EXPECT_TRUE(isNear(cellIn(HAlign::Center, VAlign::Center).center(), {50, 30}));
    EXPECT_TRUE(isNear({last.maxX(), last.minY()}, {100, 0}));
}

TEST_F(Labels, ShapeArabicAndThaiInFallbackFonts) {
    const LogCapture log;
    const TextLayout arabic = layOut(U"ببب 12");
    // Cells stay in the order of the text, so in a line that runs from the right the first letter
    // has the larger x.
    EXPECT_GT(arabic.cells[0]->minX(), arabic.cells[2]->minX());
    EXPECT_LT(arabic.cells[4]->minX(), arabic.cells[5]->minX()) << "numbers still run from the left";
    EXPECT_LT(label("ببب")->getWidth(), label("ب")->getWidth() * 2) << "joined forms are narrow";

    // The vowel and the tone mark stack on the consonant and add no width.
    EXPECT_FLOAT_EQ(label("ที่")->getWidth(), label("ท")->getWidth());
    const PlacedGlyph toneOnVowel = layOut(U"ที่").glyphs.back();
    const PlacedGlyph toneAlone = layOut(U"ท่").glyphs.back();
    // Above a vowel the tone mark has to make room, either as another glyph or by sitting higher.
    EXPECT_TRUE(toneOnVowel.id != toneAlone.id || toneOnVowel.origin.y > toneAlone.origin.y);
    EXPECT_TRUE(log.lines().empty());

    label("\U00013000");
    EXPECT_EQ(log.count("glyph U+13000"), 1);
}

TEST_F(Labels, NameTheirFallbackListIfItIsMissing) {
    ASSERT_TRUE(files::remove(assets.path() + "Font/Fallbacks.plist"));
    const LogCapture log;
    label("ب");
    label("ت");
    // Two labels need the list, but its absence is reported only once.
    EXPECT_EQ(log.count("Missing or unreadable plist Font/Fallbacks.plist"), 1);
    EXPECT_EQ(log.count("glyph U+0628 in " + std::string(kFont)), 1);
}

TEST_F(Labels, HandOutLettersThatMoveTintFadeAndGoWithTheText) {
    useGraphics();
    auto* text = scene()->addChildAt(label("I I", 60), {100, 100});
    Sprite* last = text->getLetter(2);
    // The space is at index 1 and has no letter to hand out.
    EXPECT_EQ(text->getLetter(1), nullptr);
    EXPECT_EQ(text->getChildren<Sprite>(), (std::vector{text->getLetter(0), last}));
    const Vec2 home = last->getWorldPosition();
    last->setPositionY(last->getPositionY() + 100);
    last->setColor(kPureRed);
    text->setOpacity(128);
    photograph();
    // White at opacity 128 over black gives 128. The moved letter multiplies its red by the same
    // opacity, and its old place must be empty.
    EXPECT_TRUE(shows(text->getLetter(0)->getWorldPosition(), {128, 128, 128}));
    EXPECT_TRUE(shows(home, kBlack));
    EXPECT_TRUE(shows(home + Vec2(0, 100), {128, 0, 0}));

    // This removes the letters handed out so far, so last must not be used from here on; asking
    // again has to make a new sprite.
    text->removeAllChildren();
    text->setString("I I");
    EXPECT_EQ(text->getLetter(2)->getParent(), text);
    text->setString("I");
    EXPECT_EQ(text->getChildCount(), 0);
}

TEST_F(Labels, FadeAsOnePictureWithTheirOutline) {
    useGraphics();
    auto* text = scene()->addChildAt(label("I", 100), {100, 100});
    text->setTextColor(kPureGreen);
    text->setOutline(kPureRed, 6);
    text->setOpacity(128);
    photograph();
    // If glyph and outline faded separately, the red below would shine through the green at about
    // 64.
    EXPECT_TRUE(shows({100, 100}, {0, 128, 0}));
    EXPECT_TRUE(shows({110, 100}, {128, 0, 0}));
}

TEST_F(Labels, AreAsSharpAfterGrowingAsIfMadeThatLarge) {
    useGraphics();
    auto* grown = scene()->addChildAt(label("Sharp", 20), {240, 100});
    scene()->addChildAt(label("Sharp", 46), {240, 300});
    grown->setScale(0.01f);
    // Size 20 times 2.3 is 46, the size of the other label. Drawing every frame on the way makes
    // the label pass through many sizes, so one that kept an early glyph picture would end up
    // blurred.
    grown->runAction(easeBackOut(scaleTo(0.2f, 2.3f)));
    for (int frame = 0; frame < 20; ++frame) {
        step();
        director().draw();
    }
    photograph();
    // Counts only pure white, which blurred edges would reduce; one percent of difference is
    // allowed.
    const int solid = countPixels({140, 250, 200, 100}, kWhite);
    EXPECT_GT(solid, 1000);
    EXPECT_NEAR(countPixels({140, 50, 200, 100}, kWhite), solid, solid / 100);
}

TEST_F(Labels, DrawBitmapFonts) {
    useGraphics();
    writeBitmapFont();
    auto* price = stage(make<Label>("12", "BMFont/price.fnt"));
    price->place(Anchor::BottomLeft, {100, 100});
    // The advances are 33 - 3 + 33 = 63 pixels, and at 1.5 pixels to a point that is 42; the line
    // height of 45 gives 30.
    EXPECT_TRUE(isNear(price->getContentSize().at(1, 1), {42, 30}));
    photograph();
    EXPECT_TRUE(shows({110, 125}, kPureRed));
    // The "1" fills only the upper 20 points of the line, while the "2" is moved down by 10, so at
    // this height only the second is drawn.
    EXPECT_TRUE(shows({110, 105}, kBlack));
    EXPECT_TRUE(shows({130, 105}, kPureGreen));

    const LogCapture log;
    price->setString("1?");
    EXPECT_EQ(log.count("glyph U+003F"), 1);
}

TEST_F(Labels, DamagedFontsGiveNullAndOneLogLine) {
    writeAsset("bad-cut.ttf", *files::read(kFont, 300));
    writeAsset("bad-text.ttf", "no font at all");
    writeAsset("bad-half.ttf", files::read(kFont).value().substr(0, files::read(kFont)->size() / 2));
    writeAsset("bad-cut.fnt", "common lineHeight=45\npage id=0 fi");
    const std::string whole =
        "common lineHeight=45\npage id=0 file=\"price.png\"\nchars count=2\n"
        "char id=49 x=0 y=0 width=9 height=9 xadvance=9\n"
        "char id=50 x=9 y=0 width=9 height=9 xadvance=12\n";
    // Cuts the file inside the first character's line, before its y.
    writeAsset("BMFont/bad-char.fnt", whole.substr(0, whole.find(" y=0")));
    writeAsset("BMFont/bad-line.fnt", whole.substr(0, whole.find("char id=50")));
    // Drops the last digit and the line break. What remains, xadvance=1, still reads as a number,
    // so the damage is not visible in the value itself.
    writeAsset("BMFont/bad-digit.fnt", whole.substr(0, whole.size() - 2));
    // The text is whole here, but its page names a picture that is not written.
    writeAsset("blind.fnt",
               "common lineHeight=45\npage id=0 file=\"bad.png\"\nchars count=1\n"
               "char id=49 x=0 y=0 width=9 height=9 xadvance=9\n");
    for (const char* file :
         {"bad-cut.ttf", "bad-half.ttf", "bad-text.ttf", "bad-absent.ttf", "bad-cut.fnt", "bad-absent.fnt", "blind.fnt",
          "BMFont/bad-char.fnt", "BMFont/bad-line.fnt", "BMFont/bad-digit.fnt"}) {
        const LogCapture log;
        EXPECT_EQ(make<Label>("1", file, 20.f), nullptr) << file;
        // Every case has "bad" in its own name or in that of its page, so this counts one message
        // per file. The capture is made anew in each round.
        EXPECT_EQ(log.count("bad"), 1) << file;
    }
}

}  // namespace
}  // namespace engine
