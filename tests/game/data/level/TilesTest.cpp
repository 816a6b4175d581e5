/*
 * Starts boards drawn as text and checks how their tiles are linked: the order of cells in a belt,
 * the side sources that feed a tile, the entries of a window and the way downstream. Rows are
 * divided by a slash and a legend turns letters into tile codes. The helpers reduce tiles to lists
 * of cells, in which the order counts too.
 */
#include "tests/support/game/RunTest.h"

namespace game {

namespace {

class Tiles : public RunTest {
protected:
    Cells sideSourcesOf(int row, int col) const {
        return cellsOf(tiles()->getTileData(row, col)->getMinorRepairFromTiles());
    }

    Cells downstreamOf(int row, int col) const {
        std::vector<TileData*> chain;
        tiles()->getNextTiles(chain, row, col);
        return cellsOf(chain);
    }

    /// The only belt's cells, and those of them that are reached by a jump.
    std::pair<Cells, Cells> belt() const {
        EXPECT_EQ(tiles()->getAllConveyorData().size(), 1u);
        TilePosList positions = tiles()->getAllConveyorData().at(0)->getAllPos();
        // Copied before the erase below, which leaves only the portal cells in the same list.
        const Cells all = cellsOf(positions);
        std::erase_if(positions, [](const TilePos* pos) { return !pos->getIsPortal(); });
        return {all, cellsOf(positions)};
    }

    const Legend belts{{"U", "t:ct03"}, {">", "t:ct13"}, {"D", "t:ct23"}, {"<", "t:ct33"}};
    const Legend flows{{"U", "t:o13"}, {">", "t:o43"}, {"<", "t:o33"}};
};

TEST_F(Tiles, ABeltListsItsCellsInWalkingOrder) {
    start(">D/U<", belts);
    EXPECT_EQ(belt(), (std::pair{Cells{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, Cells{}}));

    start("t:vr00vc02ct13 > t:tr00tc00ct13", belts);
    EXPECT_EQ(belt(), (std::pair{Cells{{0, 0}, {0, 1}, {0, 2}}, Cells{{0, 0}}}));
}

// The belt runs to the left, so its head is the rightmost cell, although a scan by columns meets
// its tail first. The size check in belt() would catch a second belt built from a later cell.
TEST_F(Tiles, AnOpenBeltIsBuiltOnceFromItsHead) {
    start("<<</...", belts);
    EXPECT_EQ(belt().first, (Cells{{0, 2}, {0, 1}, {0, 0}}));
}

TEST_F(Tiles, SideSourcesAreTheNeighboursThatFlowTowardsATile) {
    // On the plain board the sources of the middle tile are its two upper diagonals; the tile
    // straight above is not one of them.
    const std::pair<const char*, Cells> cases[] = {
        {".../.../...", {{0, 0}, {0, 2}}},
        {"..#/>../UU.", {{0, 0}, {1, 0}}},
        {"..#/>>./UUU", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        {">.</..</...", {{0, 0}, {0, 2}, {1, 2}}},
        {">.</.<./U.U", {{0, 2}, {2, 2}}},
    };
    for (const auto& [board, sources] : cases) {
        start(board, flows);
        EXPECT_EQ(sideSourcesOf(1, 1), sources) << board;
    }

    start("> . . / > t:o4i43 . / > . .", flows);
    EXPECT_EQ(sideSourcesOf(1, 1), (Cells{{2, 0}, {0, 0}, {0, 1}}));
}

TEST_F(Tiles, ALaterWindowGetsEntriesWhereItIsFedFromOutside) {
    PageDrawing drawing = drawn("_ _ _ _ / _ t:2 t:er00ec003 t:i33 / _ _ _ t:i13");
    // Without entries at the top the first window has none, so those found later come from moving
    // the window down to row 1.
    drawing.topEntries = false;
    drawing.windowRows = 2;
    drawing.checkpoints = {{{0, 0}}, {{1, 0}}};
    start(drawing);
    const auto entries = [this] {
        Cells cells;
        for (const auto [key, tile] : tiles()->getAllTileDataDic()) {
            if (tile->getTileType() == TileType::Entry) cells.push_back(tile->getCell());
        }
        return cells;
    };
    EXPECT_EQ(entries(), Cells{});

    page().setToCheckpoint(1);
    EXPECT_EQ(entries(), (Cells{{1, 0}, {1, 3}, {2, 3}}));
    EXPECT_EQ(sideSourcesOf(1, 1), Cells{});
}

TEST_F(Tiles, TheWayDownstreamFollowsPortalsAndEndsAtAHoleOrALoop) {
    // From (1,0) the way jumps to (0,1), falls to (1,1) and stops above the hole. The starting
    // tile is not part of the answer.
    start(". . / t:xr00xc013 . / . #");
    EXPECT_EQ(downstreamOf(0, 0), (Cells{{1, 0}, {0, 1}, {1, 1}}));

    start("../>./U<", flows);
    EXPECT_EQ(downstreamOf(0, 0), (Cells{{1, 0}, {1, 1}, {2, 1}, {2, 0}}));
    // Started inside the loop, the way ends before it would come back to (1,0), so no cell is
    // listed twice.
    EXPECT_EQ(downstreamOf(1, 0), (Cells{{1, 1}, {2, 1}, {2, 0}}));
}

}  // namespace

}  // namespace game
