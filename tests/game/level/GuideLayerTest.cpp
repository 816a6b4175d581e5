/*
 * Drives the tutorial overlay with steps written as JSON and checks which touches it swallows,
 * passes to its host or lets through to the level. Host callbacks and the catcher beneath the
 * overlay write words into one shared log, and each gesture helper hands that log over and empties
 * it. An expected string such as "began ended " is therefore the whole effect of one gesture, in
 * order. The first gesture after showing a guide also reports what the opening of its first step
 * logged.
 */
#include "engine/render/Clips.h"
#include "engine/render/ColorLayer.h"
#include "game/config/GuideCfg.h"
#include "game/data/player/ConstantRes.h"
#include "game/level/GameLayer.h"
#include "game/level/GuideLayer.h"
#include "game/ui/LabelAnimated.h"
#include "tests/support/game/BoardTest.h"
#include "vantrel2d/value/VLJson.h"

namespace game {
namespace {

/// The overlay over a level, with a catcher between the two that notes what gets through.
class Guide : public BoardTest {
protected:
    void SetUp() override { open("____/____"); }

    // Wires up the end callback alone. A test that stops here has a host that offers no positions,
    // while show() adds the remaining callbacks.
    void build(const std::string& steps, int id = 2) {
        scene().addChild(make<Node>(), LevelZ::TopShadow)->listenToTouches([this](const Touch&) {
            log += "through ";
            return true;
        });
        const std::string json = R"({"ID":)" + std::to_string(id) + R"(,"Steps":[)" + steps + "]}";
        guide = make<GuideLayer>(make<GuideCfg>(VLJson::parseJson(json)->dictionaryValue()), 300.f);
        scene().addChild(guide, LevelZ::Overlay);
        guide->guideEndCallback = [this] { log += "end "; };
    }
    void show(const std::string& steps, int id = 2) {
        build(steps, id);
        guide->tilePositionCallback = [](int key) { return pointOf(GameKey::getRowCol(key)); };
        guide->boosterPositionCallback = [](BoostID) { return kBoosterPoint; };
        // The comma expression logs the touch and then returns true.
        guide->touchBeganCallback = [this](const Touch&) { return (log += "began ", true); };
        guide->touchEndedCallback = [this](const Touch&) { log += "ended "; };
        guide->showRoleCallback = [this](int role) { log += "show" + std::to_string(role) + " "; };
        guide->hideRoleCallback = [this](int role) { log += "hide" + std::to_string(role) + " "; };
        guide->textNumberCallback = [this] { return number++; };
        guide->refresh(true);
        guide->headEntering();
        session.wait(0.5);
    }

    // Rows count downwards while y grows upwards, so the row is subtracted: cell {1, 2} lies two
    // tiles right of and one tile below (100, 500).
    static Vec2 pointOf(Cell cell) { return Vec2(100, 500) + Vec2(cell.col, -cell.row) * ConstantRes::getTileSize(); }
    std::string tapped(Vec2 point) { return session.tap(point), std::exchange(log, {}); }
    std::string dragged(Cell from, Cell to) { return session.drag(pointOf(from), pointOf(to)), std::exchange(log, {}); }
    std::string text() const { return guide->getChildren<LabelAnimated>().front()->getString(); }

    static constexpr Vec2 kBoosterPoint{240, 50};
    GuideLayer* guide = nullptr;
    std::string log;
    int number = 70;
};

TEST_F(Guide, ASwapStepPassesOnOnlyWhatHappensOnItsCells) {
    // The third cell is in the pointer's path but not among the swap cells. A drag that ends there
    // has its start passed on and its end withheld, and one that starts there is ignored
    // altogether.
    show(R"({"t":1,"sc":["0,0","0,1"],"lps":[["0,0","0,1","0,2"]]})");
    EXPECT_EQ(dragged({0, 0}, {0, 1}), "began ended ");
    EXPECT_EQ(dragged({0, 1}, {0, 2}), "began ");
    EXPECT_EQ(dragged({0, 2}, {0, 1}), "");
    guide->lock();
    EXPECT_EQ(dragged({0, 0}, {0, 1}), "");
}

TEST_F(Guide, OtherStepsLetThroughWhatTheyPointAt) {
    show(R"({"t":2,"bid":4}, {"t":3,"lps":[["1,1","1,2"]]}, {"t":6}, {"t":0})");
    EXPECT_EQ(tapped(pointOf({1, 1})), "");
    EXPECT_EQ(tapped(kBoosterPoint), "through ");
    guide->nextStep();
    EXPECT_EQ(tapped(kBoosterPoint), "");
    // Both cells are listed in the step, but only the first of them lets a tap through.
    EXPECT_EQ(tapped(pointOf({1, 2})), "");
    EXPECT_EQ(tapped(pointOf({1, 1})), "through ");
    guide->nextStep();
    EXPECT_EQ(tapped({10, 10}), "through ");
    guide->nextStep();
    // A step of type 0 takes a tap anywhere as its cue to go on. As this is the last one, the
    // guide ends.
    EXPECT_EQ(tapped({10, 10}), "end ");
}

TEST_F(Guide, ALitGuestIsLeftOutOfTheDimmingForOneStep) {
    show(R"({"t":0,"lr":["1"]}, {"t":0})");
    // Two dimming layers lie ready and exactly one is visible at a time: the second while a guest
    // is lit, the first otherwise.
    const auto dims = guide->getChildren<StencilClip>().front()->getChildren<ColorLayer>();
    EXPECT_TRUE(!dims[0]->isVisible() && dims[1]->isVisible());
    // "show1" was logged when the step opened and has waited in the log since, while "hide1" comes
    // from this tap.
    EXPECT_EQ(tapped({10, 10}), "show1 hide1 ");
    EXPECT_TRUE(dims[0]->isVisible() && !dims[1]->isVisible());
}

TEST_F(Guide, TheHostsNumberGoesIntoATextWhenThatChanges) {
    // The host hands out 70, then 71, so the number tells how often it was asked. The repeated
    // text keeps 70, and the text in between takes no number, or the last step would show 72.
    show(R"({"tk":"Guide-order"}, {"tk":"Guide-order"}, {"tk":"Guide-swap"}, {"tk":"Guide-order"})");
    EXPECT_NE(text().find("70"), std::string::npos) << text();
    guide->nextStep();
    EXPECT_NE(text().find("70"), std::string::npos);
    guide->nextStep();
    guide->nextStep();
    EXPECT_NE(text().find("71"), std::string::npos);
}

TEST_F(Guide, CanBeSkippedUnlessLockedOrEssential) {
    show(R"({"t":1})");
    guide->lock();
    session.tap("skip");
    EXPECT_EQ(log, "");
    guide->unlock();
    session.tap("skip");
    EXPECT_EQ(log, "end ");

    guide->removeFromParent();
    show(R"({"t":1})", static_cast<int>(GuideID::SuperCake));
    EXPECT_FALSE(session.find("GuideLayer>skip"));
}

TEST_F(Guide, AHostWithoutPositionsGetsStepsWithoutPointers) {
    build(R"({"t":1,"sc":["0,0"],"lps":[["0,0"]]}, {"t":2,"bid":1}, {"t":3,"lps":[["0,0"]]}, {"t":4}, {"t":5}, {"t":8},
             {"t":6}, {"t":7})",
          static_cast<int>(GuideID::RandomSpecials));
    guide->refresh(true);
    for (int step = 0; step < 8; ++step) {
        EXPECT_EQ(tapped({0, 0}), step < 6 ? "" : "through ") << step;
        guide->nextStep();
    }
    // Each tap emptied the log, so what is left comes from the call that went past the eighth
    // step.
    EXPECT_EQ(log, "end ");
}

TEST_F(Guide, OutlinesRunClockwiseThroughEveryCornerOnTheEdge) {
    build("");
    // A corner is named by row and column, so cell {0, 0} spans 00 to 11. The outline returns to
    // its start and also lists points in the middle of a straight side, such as 01 in the
    // two-by-two block. That block's inner point 11 touches no edge and is left out.
    const std::pair<std::vector<Cell>, std::string> cases[] = {
        {{}, ""},
        {{{0, 0}}, "00 01 11 10 00 "},
        {{{1, 1}, {2, 1}, {2, 2}}, "11 12 22 23 33 32 31 21 11 "},
        {{{0, 1}, {1, 0}, {1, 1}, {1, 2}}, "01 02 12 13 23 22 21 20 10 11 01 "},
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "00 01 02 12 22 21 20 10 00 "},
    };
    for (const auto& [cells, expected] : cases) {
        std::map<int, RefPtr<TilePos>> group;
        for (Cell cell : cells) group[GameKey::getKey(cell)] = make<TilePos>(cell.row, cell.col);
        std::string corners;
        for (Cell corner : guide->calculateMaskLineArea(group))
            corners += std::to_string(corner.row) + std::to_string(corner.col) + " ";
        EXPECT_EQ(corners, expected);
    }
}

}  // namespace
}  // namespace game
