#pragma once

#include <optional>

#include "game/board/BoardFwd.h"
#include "game/config/EffectType.h"
#include "game/data/level/ClearCause.h"

namespace game {

/// One hit on a piece, as its clear needs to know it.
struct Hit {
    ClearCause cause = ClearCause::Match;
    float delay = 0.0f;
    /// The element whose clear reaches the piece, or null.
    ClearableElementData* by = nullptr;
};

/// The cause with which a stripe, bomb or missile is cleared when it goes off by itself.
std::optional<ClearCause> causeOfFiring(EffectType special);
/// Records the hit in the piece's data, with the combo of the clearer or else the current one. It starts no clear.
void stampHit(ClearableSprite* piece, const Hit& hit);

/// Adds what the piece scores by itself; the points show after the delay.
void scorePiece(ElementSprite* piece, float delay);
/// Adds points in the piece's colour and place.
void scoreAt(ElementSprite* piece, int points, float delay = 0.0f);

/// Whether the piece is unlocked and idle.
bool isFree(const ElementSprite* piece);

}  // namespace game
