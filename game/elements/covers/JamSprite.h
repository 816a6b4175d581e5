#pragma once

#include <array>
#include <span>

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ElementSprite.h"

namespace game {

class JamLayer;

/// The jam on one cell. Neighbours join into one spread: a square in the middle is surrounded by fills where the jam
/// goes on, and by border pieces where it ends.
class JamSprite : public SpriteKind<JamSprite, JamData, ElementSprite> {
public:
    static constexpr std::size_t kBorderCount = 20;
    static constexpr std::size_t kFillCount = 8;

    JamData* getJamData() const { return getData(); }

    void refreshSprite() override;
    /// Takes the borders along, as when a belt carries it.
    void setPosition(Vec2 point) override;
    using Node::setPosition;
    /// Shows the pieces that fit the visible jam on the eight neighbouring cells.
    void refreshEdgeAndCorner(JamLayer* layer);

    /// The edges, corner faces and corners, with their z-orders set. They are placed in this sprite's space, but it is
    /// the layer that takes them as children, so that no neighbour is drawn over them.
    std::span<const RefPtr<Sprite>> getBorders() const { return std::span(pieces).first<kBorderCount>(); }

private:
    unsigned jamAround(const JamLayer& layer) const;

    /// The borders, then the fills.
    std::array<RefPtr<Sprite>, kBorderCount + kFillCount> pieces;
};

}  // namespace game
