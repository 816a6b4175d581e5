/*
 * Swaps two cells of the board data when constructed and swaps them back when destroyed, so a
 * trial is undone however the scope is left.
 */
#pragma once

#include "game/data/level/ElementsLayerData.h"

namespace game {

/// Exchanges the contents of two cells for as long as it lives.
class TrialMove {
public:
    TrialMove(ElementsLayerData& board, Cell from, Cell to) : layer(board), first(from), second(to) { exchange(); }
    // A copy would exchange the cells once more on its own destruction.
    TrialMove(const TrialMove&) = delete;
    TrialMove& operator=(const TrialMove&) = delete;
    ~TrialMove() { exchange(); }

private:
    void exchange() {
        layer.getAllElementDataDic().exchange(GameKey::getKey(first), GameKey::getKey(second));
        // Elements store their own cell, which has to follow the exchange; an empty cell is
        // skipped.
        for (const Cell cell : {first, second}) {
            if (ElementData* element = layer.getElementData(cell.row, cell.col)) element->setCell(cell);
        }
    }

    ElementsLayerData& layer;
    const Cell first;
    const Cell second;
};

}  // namespace game
