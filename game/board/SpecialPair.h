#pragma once

#include "game/board/BoardFwd.h"
#include "game/board/Hit.h"
#include "game/config/EffectType.h"

namespace game {

class ScoreCfg;

/// Two pieces that have been swapped into each other, and what they do together.
/// `a` is the one that the player moved; the patterns are centred on the cell where it has arrived.
class SpecialPair {
public:
    SpecialPair(CandyLayer& layer, MoveableSprite* moved, MoveableSprite* other);

    /// False, with nothing changed, when the two are no pair.
    bool fire();

private:
    // Stripes, bombs and missiles (SpecialPair.cpp)
    void fireStripes();
    void fireStripeAndBomb(bool isRowStripe);
    void fireBombs();
    void fireMissile(EffectSprite* missile, EffectType partner);
    void sendMissile(ClearableSprite* target, EffectType carried, float delay);
    /// The two vanish into one another, and only `a` is cleared: its pattern takes `b`.
    void merge(const Hit& hit, int points);

    // With a same-colour special (SpecialPairSameColor.cpp)
    void fireSameColors();
    void fireSameColorWith(EffectSprite* same, EffectSprite* partner);
    void fireSameColorWith(EffectSprite* same, CandySprite* candy);
    void fireSameColorWith(EffectSprite* same, BalloonSprite* balloon);
    /// A piece that the swap has also put into a special-making match becomes that special.
    void keepEarnedSpecial(MoveableSprite* piece);

    /// What two specials do first: the combo, the move's immediate actions, and the jam.
    void begin();
    void shareJam();
    /// Hides a special and takes its own effect, so that its clear does not fire it again.
    static void spend(MoveableSprite* special);
    static void neutralise(MoveableSprite* special);

    CandyLayer& board;
    MoveableSprite* const a;
    MoveableSprite* const b;
    const ScoreCfg& scores;
};

}  // namespace game
