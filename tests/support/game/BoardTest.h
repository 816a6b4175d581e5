#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/CandyLayer.h"
#include "game/data/level/GameData.h"
#include "game/data/level/GamePageData.h"
#include "tests/support/game/DrawnLevel.h"
#include "tools/gametool/session/Session.h"

namespace game {

/// A drawn board in the real level scene, without graphics, played by touches and read back as text.
///
///     open("_N__/RR_R");
///     swap({1, 3}, {1, 2});
///     EXPECT_EQ(gone(), ".x../xx.x");
///
/// A test may open one board after another. The candies drawn as `_` match nothing, wherever they fall.
class BoardTest : public ::testing::Test {
protected:
    /// A board that nothing disturbs: no new pieces come in, and it is never shuffled or lost for want of a move.
    /// For that it gets a last row of holes, which is not read back; so it may have eight rows at most.
    void open(const std::string& drawing, Legend legend = {}, std::vector<Guest> guests = {kPatientGuest},
              int moves = 20);
    /// The same for the first page of a fuller description, which is refilled if it has `topEntries`.
    void openCalm(LevelDrawing level);
    /// The level exactly as it is described.
    void open(const LevelDrawing& level);

    // Each of these waits until the board has settled.

    void swap(Cell from, Cell to);
    /// Taps a special twice.
    void fire(Cell cell);
    /// False when the board refuses the booster.
    bool hammer(Cell cell, BoostID booster = BoostID::Hammer);
    /// Steps until the board takes a move again or the run is over. If it never does, the test fails with what the
    /// board waits for.
    void settle();

    // And these do not.

    void swipe(Cell from, Cell to);
    void tap(Cell cell);

    /// The pieces of the playing page, in the tokens of a drawing without blanks. A new plain candy is `?`. Any kind
    /// without a token of its own has the one-letter legend name that was drawn for its kind, or else `X`.
    std::string pieces() const;
    /// The first page as it was drawn, with `x` for each piece that has left the board since and `.` elsewhere.
    std::string gone() const;
    /// What lies under the pieces: `~` jam, `=` ice, `b` butter, `m` maltose, `.` nothing.
    std::string spreads() const;
    /// How many items the guest at that position has been given.
    int collected(int guest = 0) const;
    /// The element of a cell if it is a T, or null.
    template <class T = ElementData>
    T* at(Cell cell, ElementsLayerType layer = ElementsLayerType::Candy) const {
        return page().getElement<T>(layer, cell.row, cell.col);
    }

    GameLayer& scene() const;
    CandyLayer& board() const;
    GameData& run() const;
    GamePageData& page() const;

    gametool::Session session;

private:
    void show(const LevelDrawing& level, bool hasSpareRow);
    void remember(const PageDrawing& drawing);
    char tokenOf(const ElementData& element) const;
    std::string draw(const GamePageData& drawn, const std::function<char(Cell)>& tokenAt) const;

    std::map<Cell, RefPtr<ElementData>> drawnPieces;
    std::set<const ElementData*> fillers;
    std::map<ElementType, char> legendTokens;
    int spareRows = 0;
};

}  // namespace game
