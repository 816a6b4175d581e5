// The thread that is drawn ahead of each wool ball. Every piece of it carries the key of its cell as its tag.

#include "engine/render/Sprite.h"
#include "game/board/CandyLayer.h"
#include "game/data/level/elements/LinkedData.h"
#include "game/elements/obstacles/WoolSprite.h"

namespace game {

namespace {

enum class ThreadZ { Start = 1, Corner = 2, Straight = 3, EndToTheRight = 4, EndToTheLeft = 5 };

/// One picture of a line.
struct ThreadPiece {
    const char* name;
    ThreadZ z;
    Cell cell;
    /// It lies this share of the way from its own cell's middle to that of another.
    Cell towards = cell;
    float share = 0;
    float rotation = 0;
    Vec2 anchor = Anchor::Center;

    std::string file(bool lit) const { return std::string("GameLayer/") + name + (lit ? "_1" : "") + ".pvr.z"; }
};

/// The corner picture joins the top of a cell to its right side.
float cornerRotation(Cell previous, Cell cell, Cell next) {
    const bool top = std::min(previous.row, next.row) < cell.row;
    const bool left = std::min(previous.col, next.col) < cell.col;
    if (left) return top ? -90 : -180;
    return top ? 0 : 90;
}

/// The pieces from the ball to its cup; none for a cup, or for a ball that is not on its line.
std::vector<ThreadPiece> threadAheadOf(WoolSprite* ball) {
    const auto* data = ball ? ball->getData() : nullptr;
    if (!data || data->getIsEnd()) return {};
    const TilePosList& line = data->getAllLinePos();
    const auto start = findTilePos(line, data->getRow(), data->getCol());

    std::vector<ThreadPiece> pieces;
    for (auto pos = start; line.end() - pos >= 2; ++pos) {
        const Cell cell = pos[0]->getCell();
        const Cell next = pos[1]->getCell();
        const bool level = cell.row == next.row;
        const float rotation = level ? 90 : 0;
        if (pos == start) {
            pieces.push_back({"wool_line_start", ThreadZ::Start, cell, next, 0.25f, rotation});
        } else if (const Cell previous = pos[-1]->getCell(); previous.row == next.row || previous.col == next.col) {
            pieces.push_back({"wool_line", ThreadZ::Straight, cell, cell, 0, rotation});
        } else {
            pieces.push_back(
                {"wool_line_corner", ThreadZ::Corner, cell, cell, 0, cornerRotation(previous, cell, next)});
        }

        if (pos + 2 != line.end() || !level) continue;
        if (next.col > cell.col) {
            pieces.push_back({"wool_line_end_left", ThreadZ::EndToTheRight, next, cell, 0.5f, 0, Anchor::Left});
        } else {
            pieces.push_back({"wool_line_end_right", ThreadZ::EndToTheLeft, next, cell, 0.5f, 0, Anchor::Right});
        }
    }
    return pieces;
}

}  // namespace

void CandyLayer::refreshOneWoolLine(WoolSprite* ball, bool onlyFirst) {
    if (!wool.woolLineNode) return;
    for (const ThreadPiece& piece : threadAheadOf(ball)) {
        if (auto* picture = make<Sprite>(piece.file(false))) {
            const Vec2 middle = getTilePos(piece.cell);
            picture->place(piece.anchor, middle.lerp(getTilePos(piece.towards), piece.share));
            picture->setRotation(piece.rotation);
            wool.woolLineNode->addChild(picture, piece.z, GameKey::getKey(piece.cell));
        }
        if (onlyFirst) return;
    }
}

void CandyLayer::setOneWoolLineLighting(WoolSprite* ball, bool lit) {
    if (!wool.woolLineNode) return;
    for (const ThreadPiece& piece : threadAheadOf(ball)) {
        auto* picture = wool.woolLineNode->getChildByTag<Sprite>(GameKey::getKey(piece.cell));
        if (picture) picture->setPicture(piece.file(lit));
    }
}

void CandyLayer::deleteOneLine(int key) {
    if (wool.woolLineNode) wool.woolLineNode->removeChildByTag(key);
}

}  // namespace game
