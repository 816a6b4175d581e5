/*
 * Draws one scene of sprites, clips, progress timers, particles, a streak, a skeleton and labels,
 * then compares single pixels and pixel counts with the colours expected there. The fixture first
 * paints its own round pictures into files, because the nodes load them by name. The helpers then
 * add nodes to the current scene, later ones in front of earlier ones. The clock runs for half a
 * second before the picture is taken, and the places where the moving parts are looked for follow
 * from that time.
 */
#include <cstdlib>

#include "engine/anim/AtlasLayout.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Clips.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Display.h"
#include "engine/render/LineNode.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

// The checks compare pixels with these constants, and kArm spells kLeaf and kGold again as hex
// text. A new kGold has to be copied there, or the check on the arm fails.
constexpr Color kNight = Color::hex(0x33205F), kCream = Color::hex(0xFFFAF0), kPurple = Color::hex(0x8A35E0),
                kPink = Color::hex(0xE5337A), kGold = Color::hex(0xFFAE1F), kLeaf = Color::hex(0x2FAE12),
                kSky = Color::hex(0x1E8FE8);

/// An arm of two balls, each of which turns a quarter in a second.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "elbow", "parent": "root", "x": 50}],
  "slots": [{"name": "upper", "bone": "root", "attachment": "ball", "color": "2faE12ff"},
            {"name": "lower", "bone": "elbow", "attachment": "ball", "color": "ffae1fff"}],
  "skins": {"default": {"upper": {"ball": {"x": 25, "width": 60, "height": 28}},
                        "lower": {"ball": {"x": 20, "width": 50, "height": 20}}}},
  "animations": {"Wave": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
                                    "elbow": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}})";

/// Everything that the engine can draw, on one screen. To look at it, set SHOWCASE_PNG to the file to write.
class Showcase : public PictureTest {
protected:
    Showcase() {
        useGraphics();
        installFonts();
        writeRound("ball.png", [](float radius) { return kWhite.withAlpha(edge(44 - radius)); });
        writeRound("ring.png", [](float radius) { return kWhite.withAlpha(edge(9 - std::abs(radius - 35))); });
        // The cut at zero has to come before the square: in a corner, about 63 pixels out, 1 -
        // radius / 45 is -0.4, and its square would light the corner up again at 0.16.
        writeRound("glow.png",
                   [](float radius) { return kWhite.withAlpha(edge(std::pow(std::max(0.f, 1 - radius / 45), 2.f))); });
        writeRound("panel.png",
                   [](float radius) { return (radius < 35 ? kCream : kPurple).withAlpha(edge(44 - radius)); });
        // Staged before the rest so that it lies behind it; the check inside the inverted clip
        // expects to see this colour through the hole.
        stage(make<ColorLayer>(kNight));
    }

    // Gives a shape a soft rim one pixel wide: half a pixel inside is alpha 127, a whole pixel or
    // more is 255. The clamp keeps the value within what a byte can hold.
    static uint8_t edge(float inside) { return static_cast<uint8_t>(std::clamp(inside, 0.f, 1.f) * 255); }

    /// A picture of 60 points whose colour depends on the pixels from its centre.
    void writeRound(const std::string& name, const std::function<Color(float)>& colorAt) {
        // Pixels are numbered 0 to 89, so the middle lies at 44.5 and the picture comes out
        // symmetrical.
        writePicture(name,
                     paintPixels(90, 90, [&](int x, int y) { return colorAt(Vec2(x - 44.5f, y - 44.5f).length()); }));
    }

    // The default parent is looked up at each call, so it is the scene that is current then.
    // Returning the concrete type lets callers chain setters of T.
    template <class T = Sprite>
    static T* put(const char* picture, Color color, Vec2 position, Node* parent = scene()) {
        T* sprite = parent->addChildAt(make<T>(picture), position);
        sprite->setColor(color);
        return sprite;
    }

    static void addSprites() {
        put("ball.png", kPink, {50, 800});
        put("ball.png", kSky, {85, 800})->setOpacity(160);
        put("ball.png", kLeaf, {160, 800})->setBlend(Blend::Additive);
        put("ball.png", kPink, {195, 800})->setBlend(Blend::Additive);
        put("ball.png", kGold, {270, 800})->setShader(Shader::grey());
        auto* lines = stage(make<LineNode>(5.f));
        for (int i = 0; i < 4; ++i) lines->addLine(Vec2(330 + 30 * i, 775), Vec2(330 + 40 * i, 825), kGold);
    }

    static void addClipsAndTimers() {
        for (const bool inverted : {false, true}) {
            auto* clip =
                scene()->addChildAt(make<StencilClip>(make<Sprite>("ring.png")), {inverted ? 130.f : 50.f, 715});
            // The ring exists only as alpha within a square picture. Its alpha passes one half at
            // 26.5 and 43.5 pixels from the centre, so the cut runs there.
            clip->setAlphaThreshold(0.5f);
            clip->setInverted(inverted);
            clip->addChildAt(make<ColorLayer>(kSky, Size(70, 35)), {-35, 0});
            clip->addChildAt(make<ColorLayer>(kGold, Size(70, 35)), {-35, -35});
        }
        // The ball reaches from about 181 to 239 across and 686 to 744 up, so the rectangle cuts
        // it on the left at 190 and at the top at 730.
        put("ball.png", kLeaf, {210, 715}, stage(make<ScissorClip>(Rect(190, 680, 60, 50))));
        put<ProgressTimer>("ring.png", kGold, {285, 715})->setPercentage(65);
        auto* bar = put<ProgressTimer>("ball.png", kSky, {355, 715});
        bar->setBar(Anchor::Bottom, {0, 1});
        bar->setPercentage(60);
        auto* reversed = put<ProgressTimer>("ball.png", kPink, {425, 715});
        reversed->setReverseDirection(true);
        reversed->setPercentage(35);
    }

    void addMotion() {
        const ValueMap fountain{{"textureFileName", "glow.png"},
                                {"maxParticles", 120},
                                {"particleLifespan", 0.8},
                                {"duration", -1},
                                {"additive", true},
                                {"angle", 90},
                                {"angleVariance", 30},
                                {"speed", 260},
                                {"speedVariance", 60},
                                {"gravityy", -400},
                                {"startParticleSize", 34},
                                {"finishParticleSize", 12},
                                {"startColorBlue", 0.2},
                                {"finishColorGreen", 0.2},
                                {"fadeOut", 0.3}};
        scene()->addChildAt(make<ParticleSystem>(fountain), {90, 550});

        auto* streak = scene()->addChildAt(make<MotionStreak>(0.8f, 1.f, 30.f, kSky, "glow.png"), {180, 550});
        streak->setBlend(Blend::Additive);
        streak->runAction(bezierBy(0.5f, {0, 180}, {120, -60}, {130, 110}));

        writeAsset("arm.json", kArm);
        // The skeleton's attachments are called "ball", so the atlas must have a region of that
        // name; it covers the whole 90 by 90 page.
        writeAsset("arm.atlas", AtlasLayout{{{"ball.png", 90, 90}}, {{"ball", {0, 0, 0, 90, 90}}}}.toText());
        scene()->addChildAt(make<SkeletonAnimation>("arm.json", "arm.atlas"), {380, 560})->setAnimation("Wave", false);
    }

    // Outline and shadow grow with the text: size 48 gets an outline of 4 and a shadow 4 lower,
    // size 36 gets 3 of both.
    static Label* caption(const char* text, float size, Vec2 position, Color outline) {
        auto* label = scene()->addChildAt(make<Label>(text, kFont, size), position);
        label->setOutline(outline, size / 12);
        label->setShadow(kBlack.withAlpha(90), {0, -size / 12});
        return label;
    }

    static void addTexts() {
        // The corners of 29 points keep their shape and only the 2 by 2 middle of the 60 point
        // picture stretches.
        stage(make<NineSlice>("panel.png", Rect(29, 29, 2, 2), Size(450, 510)))->place(Anchor::Bottom, {240, 12});
        caption("Sweet Level 27!", 48, {240, 470}, kPink);
        caption("Сладкий уровень", 36, {240, 410}, kLeaf);
        caption("甜蜜的关卡，加油！", 36, {240, 355}, kSky);
        caption("المستوى 27 رائع!", 36, {240, 300}, kPurple);
        caption("ด่านที่ 27 น้ำผึ้งปั่น", 36, {240, 240}, kPink);

        auto* letters = caption("Letters jump", 30, {140, 180}, kPurple);
        for (int i = 0; i < letters->getLength(); ++i) {
            Sprite* letter = letters->getLetter(i);
            // The space at index 7 has no sprite, so the loop must skip it. The letters after it,
            // "jump", turn gold.
            if (!letter) continue;
            letter->setPositionY(letter->getPositionY() + 5 * std::sin(i));
            if (i > 7) letter->setColor(kGold);
        }
        caption("Disabled", 30, {355, 180}, kLeaf)->setShader(Shader::grey());

        const TextFormat column{.fontSize = 15, .dimensions = {190, 0}, .hAlign = HAlign::Center};
        const auto note = [&](const char* text, float x) {
            auto* label = scene()->addChildAt(make<Label>(text, kFont, column), {x, 95});
            label->setTextColor(Color::hex(0xA74665));
            return label;
        };
        note("Small text wraps at the edge of its box, and stays crisp. 没有空格的文字也可以换行。", 140);
        note("طابق ثلاث قطع من الحلوى في ROZevododu لتحصل على 30 نقطة.", 345)->setUnderlined(true);
    }
};

TEST_F(Showcase, DrawsEverything) {
    // Captures from before the first node is made, so that complaints while loading pictures,
    // fonts or the skeleton count as failures too.
    const LogCapture log;
    addSprites();
    addClipsAndTimers();
    addMotion();
    addTexts();
    // Changing this time moves the streak and the arm away from the points checked below.
    run(0.5);
    photograph();
    if (const char* path = std::getenv("SHOWCASE_PNG")) {
        EXPECT_TRUE(display().savePicture(path));
    }

    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_TRUE(shows({35, 800}, kPink));
    EXPECT_TRUE(shows({360 + 5, 800}, kGold));
    EXPECT_TRUE(shows({50, 738}, kSky));
    EXPECT_TRUE(shows({130, 738}, kNight));
    // This point is in the ring straight below its centre, half a turn from the top, so a fill of
    // 65 percent that starts at the top covers it in either direction.
    EXPECT_TRUE(shows({285, 692}, kGold));
    EXPECT_GT(colorAt({90, 560}).r, 200) << "the fountain";
    // Halfway along its curve the streak passes 180 + 61, 550 + 59, which is {241, 609}, close to
    // this point.
    EXPECT_GT(colorAt({243, 607}).b, kNight.b + 30) << "the streak";
    // At half a second both bones have turned 45 degrees. The elbow sits at 380 + 35, 560 + 35,
    // and the lower ball points straight up from there, with its centre near {415, 615}.
    EXPECT_TRUE(shows({415, 620}, kGold)) << "the arm, half raised";
    EXPECT_TRUE(shows({18, 250}, kPurple));
    const std::pair<float, Color> outlines[] = {{470, kPink}, {410, kLeaf}, {355, kSky}, {300, kPurple}, {240, kPink}};
    // The bands are 30 points high and the lines at least 55 apart, so no band counts the outline
    // of a neighbour.
    for (const auto& [y, color] : outlines) EXPECT_GT(countPixels({100, y - 15, 280, 30}, color), 2000) << y;
}

}  // namespace
}  // namespace engine
