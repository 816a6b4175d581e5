/*
 * Draws small scenes and compares single points of the resulting picture with expected colours. A
 * test adds nodes to the scene, photograph draws them and returns its statistics, and shows then
 * looks at the picture taken last, so a change to a node needs another photograph before it can be
 * checked. Points count from the lower left in design units, while picture files are written in
 * pixels, 1.5 to a point.
 */
#include "engine/core/Log.h"
#include "engine/render/Clips.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Display.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

/// Has "red.png", and "half.png" whose right half is transparent; both are 40 points square.
class Drawing : public PictureTest {
protected:
    Drawing() {
        useGraphics();
        writePicture("red.png", plainPixels(60, 60, kPureRed));
        writePicture("half.png", paintPixels(60, 60, [](int x, int) { return x < 30 ? kWhite : kTransparent; }));
    }

    static Node* block(Color color, const Rect& box) {
        auto* layer = make<ColorLayer>(color, box.size);
        layer->setPosition(box.origin);
        return layer;
    }
};

TEST_F(Drawing, SpritesOfOneTextureAreOneDrawCallAndUnseenOnesAreDropped) {
    for (int i = 0; i < 2000; ++i) {
        auto* sprite = scene()->addChildAt(make<Sprite>("half.png"), Vec2(i % 400, i % 800));
        sprite->setBlend(i % 2 ? Blend::Additive : Blend::Normal);
        // Opacity runs from 50 to 249, so none of the 2000 is dropped as invisible. Changes of
        // blend and opacity must not split the batch.
        sprite->setOpacity(50 + i % 200);
    }
    // Its right edge lies at -30, outside the view; the next sprite is inside but fully
    // transparent. Neither may add a quad, nor a second draw call for its different texture.
    scene()->addChildAt(make<Sprite>("red.png"), {-50, 100});
    scene()->addChildAt(make<Sprite>("red.png"), {100, 100})->setOpacity(0);
    const auto stats = photograph();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.quads, 2000);
}

TEST_F(Drawing, BlendingCoversOrAdds) {
    stage(make<ColorLayer>(kPureBlue));
    scene()->addChildAt(make<Sprite>("red.png"), {50, 50});
    // 128 parts of red in 255 leave 127 of the blue beneath.
    scene()->addChildAt(make<Sprite>("red.png"), {100, 50})->setOpacity(128);
    scene()->addChildAt(make<Sprite>("red.png"), {150, 50})->setBlend(Blend::Additive);
    photograph();
    EXPECT_TRUE(shows({50, 50}, kPureRed));
    EXPECT_TRUE(shows({100, 50}, {128, 0, 127}));
    EXPECT_TRUE(shows({150, 50}, {255, 0, 255}));
}

TEST_F(Drawing, EachNodeHasItsOwnUniformsAndABrokenShaderDrawsPlainly) {
    const std::string flat = "uniform vec4 u_fill; void main() { gl_FragColor = u_fill; }";
    Shader* shaders[] = {make<Shader>(flat), make<Shader>(flat), Shader::grey(), make<Shader>("void main() { oops }")};
    // Both shaders have the same source, so each must keep its own value of u_fill even if they
    // share a compiled program.
    shaders[0]->set("u_fill", kPureGreen);
    shaders[1]->set("u_fill", kPureBlue);
    for (int i = 0; i < 4; ++i)
        scene()->addChildAt(make<Sprite>("red.png"), Vec2(50 + 50 * i, 50))->setShader(shaders[i]);
    const LogCapture log;
    photograph();
    photograph();
    EXPECT_TRUE(shows({50, 50}, kPureGreen));
    EXPECT_TRUE(shows({100, 50}, kPureBlue));
    EXPECT_TRUE(shows({150, 50}, {54, 54, 54}));
    EXPECT_TRUE(shows({200, 50}, kPureRed));
    EXPECT_EQ(log.count("shader"), 1);
}

TEST_F(Drawing, AShaderFileThatDoesNotCompileIsNamedWithTheReason) {
    writeAsset("Shader/empty.fsh", "");
    writeAsset("Shader/broken.fsh", "void main() { oops }");
    for (const char* file : {"Shader/empty.fsh", "Shader/broken.fsh"}) {
        scene()->removeAllChildren();
        scene()->addChildAt(make<Sprite>("red.png"), {50, 50})->setShader(Shader::fromFile(file));
        const LogCapture log;
        photograph();
        EXPECT_TRUE(shows({50, 50}, kPureRed)) << file;
        ASSERT_EQ(log.lines().size(), 1u) << file;
        const std::string named = format("Missing or unreadable shader %s: ", file), line = log.lines()[0];
        EXPECT_TRUE(line.starts_with(named) && line.size() > named.size()) << line;
    }
}

TEST_F(Drawing, NestedScissorsShowTheirOverlapAndEndWithTheirNode) {
    auto* outer = stage(make<ScissorClip>(Rect(0, 0, 50, 50)));
    // The outer clip now covers 0 to 100 both ways. The inner one covers x 50 to 250 and y 0 to
    // 50, so red is left with x 50 to 100 and y 0 to 50. The green block starts at y 80.
    outer->setScale(2);
    outer->addChild(make<ScissorClip>(Rect(25, 0, 100, 25)))->addChild(make<ColorLayer>(kPureRed));
    outer->addChild(block(kPureGreen, {0, 40, 200, 200}));
    stage(block(kPureBlue, {200, 200, 20, 20}));
    photograph();
    EXPECT_TRUE(shows({75, 25}, kPureRed));
    EXPECT_TRUE(shows({25, 90}, kPureGreen));
    EXPECT_TRUE(shows({210, 210}, kPureBlue));
    // In order: left of the inner clip, right of the outer one, between the inner clip and the
    // green block, and within the green block but beyond the outer clip.
    for (const Vec2 outside : {Vec2(25, 25), Vec2(125, 25), Vec2(75, 60), Vec2(125, 90)})
        EXPECT_TRUE(shows(outside, kBlack));
}

TEST_F(Drawing, AStencilCutsByQuadOrByAlphaEitherWayRound) {
    auto* clip = stage(make<StencilClip>(make<Sprite>("half.png")));
    clip->getStencil()->setPosition(100, 100);
    clip->addChild(make<ColorLayer>(kPureRed));
    // A threshold of 1 cuts by the whole square, x 80 to 120. At 0.5 the transparent right half,
    // from x 100 on, counts as outside the stencil.
    const struct {
        float threshold;
        bool inverted;
        Color opaqueHalf, clearHalf, outside;
    } cases[] = {{1, false, kPureRed, kPureRed, kBlack},
                 {0.5f, false, kPureRed, kBlack, kBlack},
                 {0.5f, true, kBlack, kPureRed, kPureRed}};
    for (const auto& [threshold, inverted, opaqueHalf, clearHalf, outside] : cases) {
        clip->setAlphaThreshold(threshold);
        clip->setInverted(inverted);
        photograph();
        EXPECT_TRUE(shows({90, 100}, opaqueHalf));
        EXPECT_TRUE(shows({110, 100}, clearHalf));
        EXPECT_TRUE(shows({200, 100}, outside));
    }
}

TEST_F(Drawing, StencilsNestAndLeaveNothingBehind) {
    auto* outer = stage(make<StencilClip>(block(kWhite, {0, 0, 100, 100})));
    auto* hole = outer->addChild(make<StencilClip>(block(kWhite, {0, 0, 50, 50})));
    hole->setInverted(true);
    hole->addChild(make<ColorLayer>(kPureRed));
    // This box runs from 80 to 130 but the outer clip ends at 100, so (90, 90) is green and (110,
    // 110) stays black.
    outer->addChild(make<StencilClip>(block(kWhite, {80, 80, 50, 50})))->addChild(make<ColorLayer>(kPureGreen));
    // Added after the clips, so it would be cut away if a stencil were still in force.
    stage(block(kPureBlue, {200, 200, 20, 20}));
    photograph();
    EXPECT_TRUE(shows({25, 25}, kBlack));
    EXPECT_TRUE(shows({75, 25}, kPureRed));
    EXPECT_TRUE(shows({90, 90}, kPureGreen));
    EXPECT_TRUE(shows({110, 110}, kBlack));
    EXPECT_TRUE(shows({210, 210}, kPureBlue));
}

TEST_F(Drawing, AStencilOfUprightQuadsShowsWhatADrawnStencilWould) {
    stage(make<ColorLayer>(kPureBlue));
    auto* boxes = make<Node>();
    boxes->addChild(block(kWhite, {100, 100, 120, 80}));
    boxes->addChild(block(kWhite, {180, 140, 100, 100}));
    auto* clip = stage(make<StencilClip>(boxes));
    // Turned pictures are cut across their texture, see-through ones must not show twice where the boxes overlap, and a
    // stencil cut by alpha still works inside.
    auto* turned = clip->addChildAt(make<Sprite>("half.png"), {190, 150});
    turned->setScale(4);
    turned->setRotation(30);
    turned->setOpacity(160);
    auto* inner = clip->addChild(make<StencilClip>(make<Sprite>("half.png")));
    inner->getStencil()->setPosition(250, 230);
    inner->setAlphaThreshold(0.5f);
    inner->addChild(make<ColorLayer>(kPureGreen));

    for (const bool inverted : {false, true}) {
        clip->setInverted(inverted);
        boxes->setRotation(0);
        const int cutCalls = photograph().drawCalls;
        // The next photograph overwrites photo, so the first picture has to be copied.
        const Pixels cut = photo;
        // A full turn leaves the boxes in place but not exactly upright, so they go through a drawn stencil.
        boxes->setRotation(360);
        EXPECT_GT(photograph().drawCalls, cutCalls);
        int unlike = 0;
        for (std::size_t i = 0; i < photo.bytes.size(); ++i) unlike += std::abs(photo.bytes[i] - cut.bytes[i]) > 2;
        EXPECT_EQ(unlike, 0) << "inverted " << inverted;
        // Both points fall on the opaque half of the turned sprite. (155, 170) lies in the first
        // box alone, (129, 185) above it and to the left of the second. Blue means that the clip
        // hid the sprite there.
        EXPECT_EQ(bool(shows({155, 170}, kPureBlue)), inverted) << "inside a box";
        EXPECT_EQ(bool(shows({129, 185}, kPureBlue)), !inverted) << "outside both";
    }
}

TEST_F(Drawing, ANineSliceKeepsItsEdgesAlsoWhenTheInsetsStartAtTheRightEdge) {
    const auto framed = [](int x, int y) { return y < 15 ? kPureGreen : x < 15 ? kPureBlue : kPureRed; };
    writePicture("panel.png", paintPixels(60, 60, framed));
    // The edges keep their size: the left one is 15 points wide, 10 blue and 5 red, and the green
    // band stays 10 points high, from y 190 to 200.
    stage(make<NineSlice>("panel.png", Rect(15, 15, 10, 10), Size(200, 200)))->place(Anchor::BottomLeft, {0, 0});
    // The insets start at x 40, the full width of the picture, so the left edge takes all of it
    // and no middle column is left. At 40 points wide the panel is stretched in height alone.
    stage(make<NineSlice>("panel.png", Rect(40, 20, 40, 10), Size(40, 200)))->place(Anchor::BottomLeft, {300, 0});
    photograph();
    for (const float left : {0.f, 300.f}) {
        EXPECT_TRUE(shows({left + 20, 192}, kPureGreen));
        EXPECT_TRUE(shows({left + 8, 188}, kPureBlue));
        EXPECT_TRUE(shows({left + 12, 188}, kPureRed));
        EXPECT_TRUE(shows({left + 38, 2}, kPureRed));
    }
    EXPECT_TRUE(shows({198, 100}, kPureRed));
    EXPECT_TRUE(shows({342, 100}, kBlack));
}

TEST_F(Drawing, ProgressTimersFillTheirQuartersInOrder) {
    auto* timer = scene()->addChildAt(make<ProgressTimer>("red.png"), {100, 100});
    // The quarters that show, clockwise from the top right.
    const auto quartersAt = [&](float percentage) {
        timer->setPercentage(percentage);
        photograph();
        std::string lit;
        for (const Vec2 point : {Vec2(110, 110), Vec2(110, 90), Vec2(90, 90), Vec2(90, 110)}) {
            lit += shows(point, kPureRed) ? '#' : '.';
        }
        return lit;
    };
    EXPECT_EQ(quartersAt(0), "....");
    EXPECT_EQ(quartersAt(25), "#...");
    EXPECT_EQ(quartersAt(50), "##..");
    EXPECT_EQ(quartersAt(75), "###.");
    EXPECT_EQ(quartersAt(120), "####");
    timer->setReverseDirection(true);
    EXPECT_EQ(quartersAt(25), "...#");
    EXPECT_EQ(quartersAt(75), ".###");
    // Mirroring turns the picture, not the order in which the quarters fill.
    timer->setFlippedX(true);
    EXPECT_EQ(quartersAt(25), "...#");
    timer->setFlippedY(true);
    EXPECT_EQ(quartersAt(75), ".###");
    // This bar fills from the left along x, the next one from the top along y.
    timer->setBar(Anchor::TopLeft, {1, 0});
    EXPECT_EQ(quartersAt(50), "..##");
    timer->setBar(Anchor::TopRight, {0, 1});
    EXPECT_EQ(quartersAt(50), "#..#");

    timer->runAction(progressTo(1, 100));
    // Halfway from 50, the last value set, to 100.
    run(0.5);
    EXPECT_NEAR(timer->getPercentage(), 75, 1);
}

TEST_F(Drawing, AnotherShapeOfWorldLiesBetweenBarsAndTouchesFindIt) {
    // The square world is fitted to the 720 pixels of width, 7.2 to a unit, and lies between rows
    // 280 and 1000. Window y runs down and design y up, so row 280 is y 100, and column 540 is 540
    // / 7.2 = 75.
    display().setDesignSize({100, 100});
    stage(block(kPureRed, {-500, -500, 1000, 1000}));
    photograph();
    EXPECT_EQ(photo.at(360, 278)[0], 0);
    EXPECT_EQ(photo.at(360, 282)[0], 255);
    EXPECT_TRUE(isNear(display().windowToDesign({0, 280}), {0, 100}));
    EXPECT_TRUE(isNear(display().windowToDesign({540, 1000}), {75, 0}));
}

}  // namespace
}  // namespace engine
