/*
 * Builds the picture of one cell of jam from a square in the middle and a ring of pieces, and
 * picks the pieces to show by looking at the eight cells round it. refreshSprite() makes the
 * square and the whole ring once; refreshEdgeAndCorner() then just changes sizes and visibility,
 * so it needs refreshSprite() to have run. kPieces holds the place and the rule of each piece and
 * shares its index with the sprite's own array. A change to one cell can alter the outline of its
 * neighbours, and a sprite updates no pieces but its own.
 */
#include "game/elements/covers/JamSprite.h"

#include "engine/render/NineSlice.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/covers/JamLayer.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {

namespace {

// One bit per side, so a whole neighbourhood fits in one number: jam to the north and east is 1 +
// 8 = 9.
enum Side : unsigned { N = 1, S = 2, W = 4, E = 8, NW = 16, NE = 32, SW = 64, SE = 128, AllSides = 255 };

struct Neighbour {
    Side side;
    int rowOffset;
    int colOffset;
};

constexpr std::array<Neighbour, 8> kNeighbours{
    {{N, -1, 0}, {S, 1, 0}, {W, 0, -1}, {E, 0, 1}, {NW, -1, -1}, {NE, -1, 1}, {SW, 1, -1}, {SE, 1, 1}}};

enum class Turn { None, Left, Right, FlipX, FlipY, FlipXY };

/// One piece of the ring round the middle square.
struct Piece {
    const char* picture;
    Side place;
    Turn turn;
    int z;
    unsigned needs;  ///< It shows when there is jam on all of these sides,
    unsigned lacks;  ///< and on none of these.
};

using enum Turn;
// The order matters: the first kBorderCount entries go to the layer, the rest are fills. A lone
// cell has the mask 0 and shows the four edges and the four inner corners. With jam to the east
// alone the mask is 8: the other three edges stay, the two faces that need E appear, and so do the
// western inner corners and the eastern fill.
constexpr std::array<Piece, JamSprite::kBorderCount + JamSprite::kFillCount> kPieces{{
    // Outer corners, where the border bends round a bare cell
    {"corner", NW, FlipX, 2, N | W, NW},
    {"corner", NE, None, 2, N | E, NE},
    {"corner", SW, FlipXY, 2, S | W, SW},
    {"corner", SE, FlipY, 2, S | E, SE},
    // Edges
    {"edge", N, None, 3, 0, N},
    {"edge", S, FlipY, 3, 0, S},
    {"edge", W, Left, 3, 0, W},
    {"edge", E, Right, 3, 0, E},
    // Corner faces, which carry an edge on to the next cell
    {"edge", NW, None, 3, W, N},
    {"edge", NW, Left, 3, N, W},
    {"edge", NE, None, 3, E, N},
    {"edge", NE, Right, 3, N, E},
    {"edge", SW, Left, 3, S, W},
    {"edge", SW, FlipY, 3, W, S},
    {"edge", SE, Right, 3, S, E},
    {"edge", SE, FlipY, 3, E, S},
    // Inner corners, which round the spread off
    {"top_left", NW, None, 4, 0, N | W},
    {"top_right", NE, None, 5, 0, N | E},
    {"bot_left", SW, None, 6, 0, S | W},
    {"bot_right", SE, None, 7, 0, S | E},
    // Fills
    {"mid", N, None, 0, N, 0},
    {"mid", S, FlipY, 0, S, 0},
    {"mid", W, Left, 0, W, 0},
    {"mid", E, Right, 0, E, 0},
    {"mid", NW, None, 0, N | W | NW, 0},
    {"mid", NE, None, 0, N | E | NE, 0},
    {"mid", SW, None, 0, S | W | SW, 0},
    {"mid", SE, None, 0, S | E | SE, 0},
}};

std::string jamFile(const std::string& picture) { return "GameLayer/Jam/" + picture + ".pvr.z"; }

/// The side of the middle square, which is a whole number of pixels in every definition.
float middleSide() {
    switch (VLResolutionManager::sharedInstance()->getDefinition()) {
        case VLDefinitionType::D480P: return px(34.f, VLResolutionType::R480x800);
        case VLDefinitionType::D720P: return px(51.f, VLResolutionType::R720x1280);
        case VLDefinitionType::D1080P: return px(79.f, VLResolutionType::R1080x1920);
        default: return px(118.f);
    }
}

Sprite* stretchedPicture(const std::string& picture, const Rect& insets, Size size) {
    Sprite* sprite = make<NineSlice>(jamFile(picture), insets, size);
    return sprite ? sprite : make<Sprite>();
}

/// Every piece is given the exact size of its place: a picture that is half a pixel short would leave a seam.
Sprite* makePiece(const Piece& piece, float tile, float middle) {
    const Neighbour& toward = *std::ranges::find(kNeighbours, piece.place, &Neighbour::side);
    // With a tile of 120 and a middle of 80 the band is 20 and the reach below is 50, so the
    // northern piece is centred at 60 + 50 = 110 and fills 100 to 120.
    const float band = (tile - middle) / 2;
    const bool isCorner = toward.rowOffset != 0 && toward.colOffset != 0;
    Sprite* sprite = isCorner ? SpriteUtil::create(jamFile(piece.picture))
                              : stretchedPicture(piece.picture, {1, 1, 1, 1}, {middle, band});
    if (isCorner) sprite->setContentSize({band, band});

    const float reach = (tile - band) / 2;
    sprite->setPosition(tile / 2 + reach * static_cast<float>(toward.colOffset),
                        tile / 2 - reach * static_cast<float>(toward.rowOffset));
    // Straight pieces are all made middle wide and band high; a quarter turn makes the western and
    // eastern ones fit their upright places.
    sprite->setRotation(piece.turn == Left ? -90.f : piece.turn == Right ? 90.f : 0.f);
    sprite->setFlippedX(piece.turn == FlipX || piece.turn == FlipXY);
    sprite->setFlippedY(piece.turn == FlipY || piece.turn == FlipXY);
    sprite->setZOrder(piece.z);
    return sprite;
}

}  // namespace

void JamSprite::refreshSprite() {
    if (mainSprite) return;
    const float middle = middleSide();
    setMainSprite(stretchedPicture("mid", px(Rect{7, 7, 10, 10}), {middle, middle}));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i] = makePiece(kPieces[i], ConstantRes::getTileSize(), middle);
        if (i >= kBorderCount) container->addChild(pieces[i]);
    }
}

void JamSprite::setPosition(Vec2 point) {
    for (Sprite* border : getBorders()) {
        // Borders that have a parent are shifted by the same distance as the sprite. This must
        // come before Node::setPosition(), after which the difference would be zero.
        if (border && border->getParent()) border->setPosition(border->getPosition() + point - getPosition());
    }
    Node::setPosition(point);
}

void JamSprite::refreshEdgeAndCorner(JamLayer* layer) {
    const unsigned around = layer && isVisible() ? jamAround(*layer) : 0;
    // With jam on all eight sides, one square of full width replaces the ring, so every piece is
    // hidden.
    const bool surrounded = around == AllSides;
    const float side = surrounded ? getWidth() : middleSide();
    mainSprite->setContentSize({side, side});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = kPieces[i];
        pieces[i]->setVisible(!surrounded && (around & piece.needs) == piece.needs && (around & piece.lacks) == 0);
    }
}

unsigned JamSprite::jamAround(const JamLayer& layer) const {
    unsigned around = 0;
    for (const auto& [side, rowOffset, colOffset] : kNeighbours) {
        const auto* jam = layer.getSprite<JamSprite>(getRow() + rowOffset, getCol() + colOffset);
        // Hidden jam counts as a bare cell, so its neighbours draw a border towards it.
        if (jam && jam->isVisible()) around |= side;
    }
    return around;
}

}  // namespace game
