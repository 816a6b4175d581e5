/*
 * Checks how a frame size is turned into a resolution type, a scale and a design size, and how
 * values offered for several resolutions or definitions are chosen and converted to design units.
 * The shared manager carries the state: a test fits it to a frame or straight to a type, and the
 * value classes then choose by what is current. Conversions rest on a design width of 480 for the
 * shorter side, so a value for 720 is divided by 1.5 and one for 1080 by 2.25.
 */
#include "engine/render/Display.h"
#include "tests/vantrel2d/service/ServiceTest.h"
#include "vantrel2d/service/VLDefValues.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/value/VLDictionary.h"

namespace vantrel2d {
namespace {

using enum VLResolutionType;
using enum VLDefinitionType;

struct Resolution : ServiceTest {
    VLResolutionType fit(Size frame) {
        display().setFrameSize(frame);
        manager.fitResolution();
        return manager.getResolutionType();
    }

    VLResolutionManager& manager = *VLResolutionManager::sharedInstance();
};

TEST_F(Resolution, ContinuousFitTakesTheNearestWidthAndThenTheNearestAspect) {
    struct Case {
        Size frame;
        VLResolutionType type;
        float scale;
        Vec2 design;
    };
    // The scale is the type's width over 480. The design size follows the frame, not the type:
    // 2340 / 2.25 is 1040. Only beyond the outermost aspects is it held back, so 1080 x 2640 gets
    // 2592 / 2.25 = 1152, and the square frame gets 480 x 640. A width of 900 lies halfway between
    // 720 and 1080 and goes to 720. A landscape frame takes the portrait type and swaps the design
    // sides.
    const Case cases[] = {
        {{1080, 2340}, R1080x2338, 2.25f, {480, 1040}},    {{720, 1280}, R720x1280, 1.5f, {480, 853.33f}},
        {{1536, 2048}, R1080x1440, 2.25f, {480, 640}},     {{1080, 2640}, R1080x2592, 2.25f, {480, 1152}},
        {{480, 800}, R720x1200, 1.5f, {480, 800}},         {{900, 900}, R720x960, 1.5f, {480, 640}},
        {{1920, 1080}, R1080x1920, 2.25f, {853.33f, 480}},
    };
    for (const auto& [frame, type, scale, design] : cases) {
        SCOPED_TRACE(format("%g x %g", frame.width, frame.height));
        EXPECT_EQ(fit(frame), type);
        EXPECT_EQ(manager.getFitContentScale(), scale);
        EXPECT_TRUE(isNear(manager.getDesignResolutionSize().at(1, 1), design));
    }
}

TEST_F(Resolution, ContinuousBoundsLimitTheAspect) {
    manager.enableTestFrameSize({1080, 2640});
    // The two bounds matter by aspect, not by size: they allow 0.5 to 0.6. The frame's 0.41 is
    // raised to 0.5, which makes the height 1080 / 0.5 = 2160.
    manager.enableContinuousLayout(R1620x3240, R720x1200, true);
    EXPECT_EQ(manager.getResolutionType(), R1080x2160);
    EXPECT_EQ(manager.getPortraitScreenRatio(), 0.5f);
    EXPECT_TRUE(isNear(manager.getContinuousFrameSize().at(1, 1), {1080, 2160}));
}

TEST_F(Resolution, SparseFitStaysWithinTheSupportedTypes) {
    manager.addSupportResolutionType(R480x640);
    manager.disableContinuousLayout(false);
    EXPECT_EQ(fit({720, 1280}), R720x1280);
    // Aspect goes before size: only 480 x 640 has the frame's 3:4, however small it is. In the
    // next case two types share the nearest aspect, and the width decides.
    EXPECT_EQ(fit({1536, 2048}), R480x640);
    EXPECT_EQ(fit({1080, 2000}), R1080x1920);
    EXPECT_EQ(manager.getDesignResolutionSize(), Size(480, 854));

    manager.setSupportResolutions({});
    // With nothing to choose from, the last fitted type stays and a single warning is logged.
    EXPECT_EQ(manager.getResolutionType(), R1080x1920);
    EXPECT_EQ(log.count("Warning: Fit Resolution Failed! No Resolution Available!"), 1);
}

TEST_F(Resolution, UnlistedTypesCountAs480x854) {
    for (const int code : {-1, -199, 0, 8, 100, 308, 401, 999}) {
        // The cast makes values that match no listed type; each lookup must still give a usable
        // answer for them.
        const auto type = static_cast<VLResolutionType>(code);
        EXPECT_EQ(VLResolution::getDescription(type), "480x854") << code;
        EXPECT_EQ(VLResolution::getDefinition(type), None) << code;
        EXPECT_EQ(VLResolutionManager::getFitResolutionType(type), R480x854) << code;
    }
}

TEST_F(Resolution, SafeEdgesLeaveOutWhatTheBlackBarsCover) {
    display().setFrameSize({720, 1400});
    display().setDesignSize({480, 800});
    // The order is bottom, left, right, top, in frame pixels. The design is shown at 1.5, the
    // smaller of 720 / 480 and 1400 / 800, so it is 1200 high and leaves bars of 100 above and
    // below. The top edge is (160 - 100) / 1.5 = 40, the left one 15 / 1.5 = 10, and the bottom
    // inset of 40 vanishes in its bar.
    java.answers["getSafeInsets"] = std::vector{40, 15, 30, 160};
    EXPECT_EQ(manager.getSafeWinRect(), Rect(0, 0, 480, 800));

    java.answers["isAndroidCutoutEnabled"] = true;
    EXPECT_EQ(manager.getSafeBottomEdge(), 0);
    EXPECT_EQ(manager.getSafeLeftEdge(), 10);
    EXPECT_EQ(manager.getSafeRightEdge(), 20);
    EXPECT_EQ(manager.getSafeTopEdge(), 40);
    // One call for four edges: the insets are remembered, and they were not asked for while the
    // cutout was disabled.
    EXPECT_EQ(java.calls["getSafeInsets"].size(), 1u);
}

TEST_F(Resolution, OffersAreScaledToDesignUnits) {
    EXPECT_EQ(VLResNumber(75, R720x1280).floatValue(), 50);
    // 1620 / 480 is 3.375, so 100 becomes 29.6 and is cut to 29. A bool is not a length and stays
    // unscaled.
    EXPECT_EQ(VLResNumber(100, R1620x2880).intValue(), 29);
    EXPECT_EQ(VLResNumber(true, R1620x2880).intValue(), 1);
    EXPECT_EQ(VLResRect({27, 54, 81, 108}, R1620x3506).getRect(), Rect(8, 16, 24, 32));
    EXPECT_EQ(px(1620, 27), Vec2(480, 8));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(VLResSize().getSize(), Size());
    EXPECT_TRUE(VLResString().getString()->empty());
    EXPECT_EQ(log.lines(), (Lines{"WARNING: VLResSize can't find size for this resolution!",
                                  "WARNING: VLResString can't find string for this resolution!"}));
}

TEST_F(Resolution, OfferForTheNearestAspectWins) {
    struct Case {
        VLResolutionType fitted;
        std::vector<VLResolutionType> offers;
        const char* winner;
    };
    // By width over height, 1080x2338 is 0.462. In the first row 0.417 is nearer than 0.5625; in
    // the second 0.5 beats both. The order of the offers does not matter, nor does their size.
    const Case cases[] = {
        {R1080x2338, {R720x1280, R720x1728}, "720x1728"},   {R1080x2338, {R720x1728, R720x1440, R720x1280}, "720x1440"},
        {R1080x2338, {R1620x3506, R720x1440}, "1620x3506"}, {R1080x2338, {R1620x3506, R480x1039}, "480x1039"},
        {R480x720, {R480x640, R480x800}, "480x800"},
    };
    for (const auto& [fitted, offers, winner] : cases) {
        manager.fitResolution(fitted);
        VLResString text;
        for (const auto type : offers) text.setString(VLResolution::getDescription(type), type);
        // Fitting to another type before reading shows that the choice was made when the offers
        // were set.
        manager.fitResolution(offers.front());
        EXPECT_EQ(text.getString()->getString(), winner);
    }
}

TEST_F(Resolution, DefinitionValuesPreferTheCurrentDefinitionAndThenTheLargest) {
    manager.fitResolution(R720x1280);
    VLDefNumber number(30, D1080P);
    number.setNumber(10, D480P);
    // The current definition is 720P and has no number yet, so the largest one is used: 30 / 2.25
    // = 13.33, which is 20 pixels at 1.5. The smaller 480P offer would have given 10.
    EXPECT_NEAR(number.floatValue(), 13.33, 0.01);
    EXPECT_EQ(number.intValueInPixel(), 20);
    number.setNumber(75, D720P);
    EXPECT_EQ(number.intValue(), 50);
    EXPECT_EQ(number.floatValueInPixel(), 75);
    number.clear();
    EXPECT_EQ(number.floatValue(), 0);
    EXPECT_EQ(log.lines(), Lines{"WARNING: VLDefNumber can't find number for this definition!"});

    VLDictionary sizes;
    sizes.setValue("D480P", "{1,1}");
    sizes.setValue("D1620P", "{27, 54}");
    // Read from a dictionary, the same rule holds: D1620P is the largest, and 27 / 3.375 is 8.
    // Once D720P is present it wins, and 3 / 1.5 is 2.
    EXPECT_TRUE(isNear(VLDefSize(&sizes).getSize().at(1, 1), {8, 16}));
    sizes.setValue("D720P", "{3,6}");
    EXPECT_TRUE(isNear(VLDefVec2(&sizes).getVec2(), {2, 4}));
}

}  // namespace
}  // namespace vantrel2d
