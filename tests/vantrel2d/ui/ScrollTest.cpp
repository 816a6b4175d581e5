#include <string>

#include "tests/support/EngineTest.h"
#include "vantrel2d/ui/VLMenu.h"
#include "vantrel2d/ui/VLScrollMenu.h"
#include "vantrel2d/ui/VLScrollPageLayer.h"
#include "vantrel2d/ui/VLTableLayer.h"

namespace vantrel2d {
namespace {

using Bounce = VLScrollLayer::Bounce;

/// A 400 x 400 view onto content that is 300 wide and 4000 high.
class Scrolling : public EngineTest {
protected:
    float y() const { return view->getContentOffset().y; }

    /// The furthest that the content gets beyond its bottom edge before it has settled.
    float overshootWhileSettling() {
        float furthest = y();
        for (int i = 0; i < 300; ++i, step()) furthest = std::max(furthest, y());
        return furthest;
    }

    MenuItem* addButton(Menu* menu, Vec2 point) {
        auto* item = view->addChild(menu)->addChildAt(make<MenuItem>([this] { ++presses; }), point);
        menu->setPosition(0, 0);
        item->setContentSize({100, 100});
        return item;
    }

    VLScrollLayer* view = stage(make<VLScrollLayer>(Size(400, 400), Size(300, 4000)));
    int presses = 0;
};

TEST_F(Scrolling, FollowsTheFingerAndGlidesOnAtItsSpeed) {
    drag({300, 390}, {200, 90}, 0.5);
    EXPECT_NEAR(y(), -300, 15);
    run(4);
    // Five moves of 10 points in the last tenth of a second or six, losing a twentieth each step.
    EXPECT_NEAR(y(), -300 - 180, 25);
    EXPECT_EQ(view->getContentOffset().x, 0) << "content narrower than the view stays put";
    EXPECT_FALSE(view->isScheduled("scrollDecelerating"));
}

TEST_F(Scrolling, DoesNotGlideAfterTheFingerHasRested) {
    press({200, 390});
    slide({200, 90});
    run(0.3);
    lift({200, 90});
    run(1);
    EXPECT_EQ(y(), -300);
}

TEST_F(Scrolling, GivesAtTheEdgeAsFarAsItsBounceAllowsAndSpringsBack) {
    struct Case {
        Bounce bounce;
        float limit, least, most;
    };
    const Case cases[] = {
        {Bounce::Full, -1, 30, 120}, {Bounce::Reduced, -1, 30, 100}, {Bounce::Full, 20, 10, 20},
        {Bounce::Full, 0, 0, 0},     {Bounce::None, -1, 0, 0},
    };
    for (const auto& [bounce, limit, least, most] : cases) {
        view->setBounce(bounce);
        view->setMaxBounceDistanceY(limit);
        for (const float start : {0.0f, -700.0f}) {  // pulled over the edge, and flung at it
            SCOPED_TRACE(testing::Message() << int(bounce) << " " << limit << " " << start);
            view->setContentOffset({0, start});
            drag({200, 10}, {200, 390}, 0.1);
            const float overshoot = overshootWhileSettling();
            EXPECT_GE(overshoot, least);
            EXPECT_LE(overshoot, most);
            EXPECT_NEAR(y(), 0, 0.01f);
        }
    }
}

TEST_F(Scrolling, OffsetsAndSizesEndInRange) {
    view->setContentOffset({0, -5000});
    run(0.8);
    EXPECT_EQ(y(), -3600);
    view->setScrollSize({300, 1000});
    EXPECT_EQ(y(), -600);
    EXPECT_EQ(view->animateContentOffset({0, -200}), 1);
    run(1);
    EXPECT_EQ(y(), -200);
}

TEST_F(Scrolling, IgnoresTouchesOutsideItsBounds) {
    addButton(make<VLScrollMenu>(), {100, 400});
    drag({200, 600}, {200, 100});
    EXPECT_EQ(y(), 0);
    tap({100, 420});
    EXPECT_EQ(presses, 0);
    tap({100, 380});
    EXPECT_EQ(presses, 1);
}

TEST_F(Scrolling, ADragThatStartsOnAButtonScrollsInsteadOfPressing) {
    struct Case {
        bool onlyVerticalCounts;
        Vec2 move;
        int presses;
    };
    const Case cases[] = {{false, {0, -4}, 1}, {false, {0, -5}, 0}, {false, {30, 0}, 0},
                          {true, {0, -4}, 1},  {true, {0, -5}, 0},  {true, {30, 0}, 1}};
    for (const auto& [onlyVerticalCounts, move, expected] : cases) {
        view->removeAllChildren();
        view->setContentOffset({});
        presses = 0;
        MenuItem* button =
            addButton(onlyVerticalCounts ? static_cast<Menu*>(make<VLMenu>()) : make<VLScrollMenu>(), {100, 100});
        press({100, 100});
        slide(Vec2(100, 100) + move);
        EXPECT_EQ(y(), move.y);
        EXPECT_EQ(button->isSelected(), expected == 1);
        slide({100, 100});
        lift({100, 100});
        EXPECT_EQ(presses, expected);
    }
}

TEST_F(Scrolling, TheClipRectangleTakesEveryAncestorsScale) {
    Node* parent = stage(make<Node>());
    parent->setScale(0.5f);
    auto* clip = parent->addChild(make<VLClipLayer>(Size(100, 100)));
    clip->place(Anchor::BottomLeft, {40, 60});
    clip->setScale(2);
    EXPECT_EQ(clip->getWorldClipBoundRect(), Rect(20, 30, 100, 100));
}

class Table : public EngineTest, public VLTableLayerDataSource, public VLTableLayerDelegate {
protected:
    int tableLayerNumberOfRows(VLTableLayer*) override { return rows; }
    float tableLayerHeightForRow(VLTableLayer*, unsigned row) override {
        return fixedHeights ? -1 : row % 2 ? 150 : 50;
    }
    VLTableLayerCell* tableLayerCellForRow(VLTableLayer* asking, unsigned) override {
        if (VLTableLayerCell* cell = asking->dequeueReusableCellWithIdentifier("row")) return cell;
        ++cellsMade;
        return make<VLTableLayerCell>("row");
    }
    void tableLayerDidSelectRow(VLTableLayer*, unsigned row) override { chosen.push_back(row); }

    std::vector<int> rowsInView() const {
        std::vector<int> found;
        for (int row = 0; row < 100; ++row)
            if (table->cellForRow(row)) found.push_back(row);
        EXPECT_EQ(table->getChildCount(), std::ssize(found));
        return found;
    }

    int rows = 100;
    bool fixedHeights = false;
    int cellsMade = 0;
    std::vector<unsigned> chosen;
    VLTableLayer* table = make<VLTableLayer>(Size(300, 380), this);
};

TEST_F(Table, HoldsCellsOnlyForTheRowsInView) {
    stage(table);
    EXPECT_EQ(rowsInView(), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(table->cellForRow(1)->getWorldBoundingBox(), Rect(0, 180, 300, 150));
    table->scorollToPosY(1000);
    EXPECT_EQ(rowsInView(), (std::vector{96, 97, 98, 99}));

    fixedHeights = true;
    table->reloadData();
    table->scorollToRow(50);
    EXPECT_NEAR(table->cellForRow(50)->getWorldBoundingBox().midY(), 190, 0.01f);
    EXPECT_EQ(rowsInView().size(), 9u);
}

TEST_F(Table, ReusesACellThatHasJustLeft) {
    stage(table);
    press({100, 100});
    slide({100, 110});
    slide({100, 160});  // row 4 comes, then row 0 goes
    const int madeBefore = cellsMade;
    slide({100, 180});  // row 5 comes
    EXPECT_EQ(rowsInView(), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(cellsMade, madeBefore);
}

TEST_F(Table, KeepsItsPlaceOnReloadUnlessTheListHasShrunk) {
    stage(table);
    table->scorollToPosY(-5000);
    table->reloadData();
    EXPECT_EQ(table->getContentOffset().y, -5000);
    rows = 2;
    table->reloadData();
    EXPECT_EQ(table->getScrollSize().height, 381);
    EXPECT_EQ(table->cellForRow(0)->getWorldBoundingBox().maxY(), 380);
    rows = 0;
    table->reloadData();
    EXPECT_TRUE(rowsInView().empty());
}

TEST_F(Table, ATapChoosesARowAndADragDoesNot) {
    stage(table)->setDelegate(this);
    press({100, 200});
    EXPECT_TRUE(table->cellForRow(1)->getIsSelected());
    lift({100, 200});
    drag({100, 200}, {100, 210});
    EXPECT_EQ(chosen, std::vector{1u});
    EXPECT_FALSE(table->cellForRow(1)->getIsSelected());
}

using Paging = EngineTest;

TEST_F(Paging, SettlesOnTheNearestPageOrFollowsAFlick) {
    struct Case {
        float distance;
        double seconds;
        int page;
    };
    const Case cases[] = {{-149, 2, 1}, {-151, 2, 2}, {-30, 2, 0}, {-30, 0.03, 1}, {30, 0.03, 0}, {-400, 0.1, 2}};
    auto* pager = stage(make<VLScrollPageLayer>(Size(100, 100), Size(100, 100), 3));
    int arrivedAt = -1;
    pager->didMoveToPageCallback = [&](VLScrollPageLayer*, int page) { arrivedAt = page; };
    for (const auto& [distance, seconds, page] : cases) {
        pager->setCurrentPage(0);
        drag({50, 50}, {50 + distance, 60}, seconds);
        run(0.7);
        EXPECT_EQ(arrivedAt, page) << distance;
        EXPECT_EQ(pager->getContentOffset(), Vec2(-100.0f * page, 0)) << distance;
    }
}

TEST_F(Paging, NeverGoesBeyondTheLastPage) {
    auto* pager = stage(make<VLScrollPageLayer>(Size(100, 100), Size(100, 100), 3));
    EXPECT_EQ(pager->positionForPage(3), Vec2(-200, 0));
    pager->scrollToPage(1, true);
    run(0.1);
    pager->scrollToPage(3, true);
    run(1);
    EXPECT_EQ(pager->getCurrentPage(), 2);
    EXPECT_EQ(pager->getContentOffset(), Vec2(-200, 0));
}

}  // namespace
}  // namespace vantrel2d
