/*
 * Keeps the list of elements that hold a balloon down, and works out how the lace to each
 * neighbour is drawn. Elements leave the list or are swapped for others, and the balloon may fly
 * once it is empty. The lace getters are separate from that list: they depend only on the two
 * cells, and all read one table.
 */
#include "game/elements/obstacles/HABalloonSprite.h"

#include <algorithm>
#include <array>

#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

/// How the lace to a neighbouring cell is laid. The step leads from the balloon to that cell.
struct Lace {
    Cell step;
    float rotation = 0;
    Vec2 offset;
    bool flipX = false;
};

// One entry for each of the eight neighbours, as row and column step, rotation, offset and flip.
constexpr std::array kLaces{
    Lace{{-1, 0}, -127, {-30, -37}, false}, Lace{{-1, -1}, 91, {11, -16}, true}, Lace{{-1, 1}, -92, {-13, -7}, false},
    Lace{{1, 0}, -51, {-32, 14}, true},     Lace{{1, -1}, 0, {-12, -24}, true},  Lace{{1, 1}, 0, {9, -24}, false},
    Lace{{0, -1}, -44, {-9, -28}, false},   Lace{{0, 1}, 42, {7, -28}, true},
};

// For a balloon at (4, 4), cell (3, 4) gives the step (-1, 0), hence rotation -127 and offset
// (-30, -37). A cell that is no neighbour gets a plain lace with no turn, offset or flip.
Lace laceFor(int row, int col, int balloonRow, int balloonCol) {
    const auto lace = std::ranges::find(kLaces, Cell{row - balloonRow, col - balloonCol}, &Lace::step);
    return lace == kLaces.end() ? Lace{} : *lace;
}

}  // namespace

// Also true for a balloon that never had a lace.
bool HABalloonSprite::readyToFlyAway() const { return getData()->getAllLineElements().empty(); }

bool HABalloonSprite::removeLinkedElement(ElementSprite* sprite) {
    if (!sprite) return false;
    ElementDataList& links = getData()->getAllLineElements();
    // Links are compared by the address of the element's data, not by its cell, so an element that
    // has moved is still found.
    const auto link = std::ranges::find(links, sprite->getElementData(), &RefPtr<ElementData>::get);
    if (link == links.end()) return false;
    links.erase(link);
    refreshSprite();
    return true;
}

bool HABalloonSprite::replaceLinkedElement(ElementSprite* oldSprite, ElementSprite* newSprite) {
    // The new sprite is checked first, so that a null one leaves the old link in place. The new
    // link goes to the end of the list.
    if (!newSprite || !removeLinkedElement(oldSprite)) return false;
    getData()->getAllLineElements().emplace_back(newSprite->getElementData());
    return true;
}

float HABalloonSprite::getLaceRotation(int row, int col) const { return getLaceRotation(row, col, getRow(), getCol()); }

Vec2 HABalloonSprite::getLaceLocationOffset(int row, int col) const {
    return getLaceLocationOffset(row, col, getRow(), getCol());
}

bool HABalloonSprite::getLaceFlipX(int row, int col) const { return getLaceFlipX(row, col, getRow(), getCol()); }

float HABalloonSprite::getLaceRotation(int row, int col, int balloonRow, int balloonCol) {
    return laceFor(row, col, balloonRow, balloonCol).rotation;
}

Vec2 HABalloonSprite::getLaceLocationOffset(int row, int col, int balloonRow, int balloonCol) {
    // Only the offset needs converting from layout units; rotation and flip do not depend on
    // scale.
    return px(laceFor(row, col, balloonRow, balloonCol).offset);
}

bool HABalloonSprite::getLaceFlipX(int row, int col, int balloonRow, int balloonCol) {
    return laceFor(row, col, balloonRow, balloonCol).flipX;
}

}  // namespace game
