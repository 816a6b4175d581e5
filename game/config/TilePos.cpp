/*
 * Searches and edits lists of cells by row and column alone, so two entries for one cell match
 * even when their portal flags or directions differ.
 */
#include "game/config/TilePos.h"

#include <algorithm>

namespace game {

TilePosList::const_iterator findTilePos(const TilePosList& list, int row, int col) {
    return std::ranges::find(list, Cell{row, col}, [](const RefPtr<TilePos>& entry) { return entry->getCell(); });
}

bool containsTilePos(const TilePosList& list, int row, int col) { return findTilePos(list, row, col) != list.end(); }

void appendTilePos(TilePosList& list, int row, int col) { list.push_back(makeOwned<TilePos>(row, col)); }

void appendNewTilePos(TilePosList& list, int row, int col) {
    if (!containsTilePos(list, row, col)) appendTilePos(list, row, col);
}

void removeTilePos(TilePosList& list, int row, int col) {
    // Erasing the end iterator is undefined, so an absent cell leaves the list as it was.
    if (const auto found = findTilePos(list, row, col); found != list.end()) list.erase(found);
}

}  // namespace game
