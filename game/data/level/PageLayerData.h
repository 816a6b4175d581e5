#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace game {

class CheckpointData;

/// The two rectangles that every layer of a page has: the whole page, and the window that is being played.
/// Starts are inclusive and ends exclusive.
class PageLayerData : public Ref {
public:
    bool InMaxArea(int row, int col) const {
        return row >= tileRowBegin && row < tileRowEnd && col >= tileColBegin && col < tileColEnd;
    }
    bool InCurArea(int row, int col) const {
        return row >= curStartRow && row < curEndRow && col >= curStartCol && col < curEndCol;
    }

    /// Takes the checkpoint's window as the current one; null changes nothing.
    void setToCheckpoint(const CheckpointData* checkpoint);

    /// Calls `visit(row, col)` for every cell of the current window, row by row.
    template <class Visit>
    void forEachCurCell(Visit&& visit) const {
        for (int row = curStartRow; row < curEndRow; ++row) {
            for (int col = curStartCol; col < curEndCol; ++col) visit(row, col);
        }
    }

    int getTileRowBegin() const { return tileRowBegin; }
    void setTileRowBegin(int value) { tileRowBegin = value; }
    int getTileColBegin() const { return tileColBegin; }
    void setTileColBegin(int value) { tileColBegin = value; }
    int getTileRowEnd() const { return tileRowEnd; }
    void setTileRowEnd(int value) { tileRowEnd = value; }
    int getTileColEnd() const { return tileColEnd; }
    void setTileColEnd(int value) { tileColEnd = value; }
    int getCurStartRow() const { return curStartRow; }
    void setCurStartRow(int value) { curStartRow = value; }
    int getCurStartCol() const { return curStartCol; }
    void setCurStartCol(int value) { curStartCol = value; }
    int getCurEndRow() const { return curEndRow; }
    void setCurEndRow(int value) { curEndRow = value; }
    int getCurEndCol() const { return curEndCol; }
    void setCurEndCol(int value) { curEndCol = value; }

private:
    int tileRowBegin = 0;
    int tileColBegin = 0;
    int tileRowEnd = 9;
    int tileColEnd = 9;
    int curStartRow = 0;
    int curStartCol = 0;
    int curEndRow = 9;
    int curEndCol = 9;
};

}  // namespace game
