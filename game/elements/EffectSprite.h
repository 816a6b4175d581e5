#pragma once

#include "game/data/level/elements/CandyData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A special candy. It shows its own firing; what that does to the board is the board's business.
class EffectSprite : public SpriteKind<EffectSprite, EffectData, MoveableSprite> {
public:
    /// The picture or the idling animation of a special; null if it cannot be made.
    static Node* createLook(EffectType type);

    EffectData* getEffectData() const { return getData(); }
    EffectType getEffectType() const { return getData()->getEffectType(); }

    void refreshSprite() override;
    /// Only the main picture, without the overlays.
    void refreshEffectSpriteOnly();
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    /// The burst of its birth, with and without the sound.
    void playChangeEffect();
    void playChangeEffectNoSoundEffect() { playCreationBurst(); }
    /// Gives a missile the double look: at once, or by splitting in two.
    void changeToDoubleMissile(bool split, bool unused = false);

    /// The seconds for which a fired same-colour special stays before it starts to go.
    float getSameEffectHoldTime() const { return sameEffectHoldTime; }
    void setSameEffectHoldTime(float seconds) { sameEffectHoldTime = seconds; }

    // The specials' own animations leave nothing for these to show.
    void showSparkle(bool) {}
    void hideSparkle() {}
    void playSameColorActivate() {}
    void playSameColorDis() {}

private:
    void refreshForSameLight() override { refreshEffectSpriteOnly(); }
    void fire();
    void playFiring();

    EffectType shownType = EffectType::None;
    float sameEffectHoldTime = 0;
};

}  // namespace game
