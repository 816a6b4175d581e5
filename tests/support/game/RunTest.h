#pragma once

#include <string>

#include "game/data/level/GameData.h"
#include "game/data/player/LevelData.h"
#include "tests/support/game/DrawnLevel.h"
#include "tests/support/game/PlayerTest.h"

namespace game {

/// The model of a level that is drawn as text, without any scene.
class RunTest : public PlayerTest {
protected:
    using Cells = std::vector<Cell>;

    /// Builds a run, and moves its first page to its first checkpoint.
    void start(const LevelDrawing& level) {
        run = make<GameData>(make<LevelData>(drawLevel(level)));
        page().setToCheckpoint(0);
    }
    void start(const PageDrawing& only, std::vector<Guest> guests = {}) {
        LevelDrawing level;
        level.pages = {only};
        level.guests = std::move(guests);
        start(level);
    }
    void start(const std::string& board, Legend legend = {}) { start(drawn(board, std::move(legend))); }

    static PageDrawing drawn(const std::string& board, Legend legend = {}) {
        PageDrawing drawing;
        drawing.board = board;
        drawing.legend = std::move(legend);
        return drawing;
    }

    GamePageData& page() const { return *run->getCurrentGamePageData(); }
    TilesLayerData* tiles() const { return page().getTilesLayerData(); }
    ElementsLayerData* candies() const { return page().getElementsLayerData(ElementsLayerType::Candy); }
    ElementData* at(int row, int col) const { return candies()->getElementData(row, col); }

    /// The cells of a list of elements, tiles or positions.
    static Cells cellsOf(const auto& items) {
        Cells cells;
        for (const auto& item : items) cells.push_back(item->getCell());
        return cells;
    }

    RefPtr<GameData> run;
};

}  // namespace game
