#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

namespace game {

class CandySprite;
class GameData;

/// Shows an effect node, holds it for a time and dismisses it; or sooner, when asked to.
class BoosterEffectAction : public Ref {
public:
    BoosterEffectAction(Node* effect, Action* show, float holdSeconds, Action* dismiss);
    ~BoosterEffectAction() override;

    void start();
    void didDisplay();
    void willDismiss();
    /// A node that is still being shown goes as soon as it has been.
    void dismissImmediately();

private:
    /// A call that is dropped if this object has gone by then.
    std::function<void()> later(void (BoosterEffectAction::*step)());

    RefPtr<Node> node;
    RefPtr<Action> showAction;
    RefPtr<Action> dismissAction;
    float displayTime;
    bool isStarted = false;
    bool isDismissed = false;
};

/// Plays, one after the other, the boosters that were chosen before the level and the special won by a video.
/// The work on the board is done by the callbacks, all of which are optional.
class BoosterEffectLayer : public Layer {
public:
    /// These three turn candies into specials, and answer with the sprites that still show the old look.
    std::function<std::vector<RefPtr<CandySprite>>()> randomSpecialCakesCallback;
    std::function<CandySprite*()> randomSuperCakeCallback;
    std::function<CandySprite*()> preEffectCallback;
    std::function<void()> doubleMissileCallback;
    /// Shows the new look of such a candy.
    std::function<void(CandySprite*)> showEffectSpriteCallback;
    std::function<void()> didEffectFinishCallback;
    std::function<void(int)> boosterEffectCallback;

    bool init(GameData* run);

    void doBoosterEffects();
    /// Lets a candy that has changed fade over to its new look.
    void changedToSpecialCake(Ref* sender);
    /// Counts one step as done, and passes its number on if the sender is one.
    void boosterEffect(Ref* sender);

    bool onTouchBegan(const Touch& touch) override;

private:
    float nextDelay() const;
    void changeCandy(CandySprite* candy);
    void startDoubleMissile();
    void finish() const;

    RefPtr<GameData> gameData;
    /// The number of steps scheduled so far.
    int effectIndex = 0;
    std::vector<RefPtr<BoosterEffectAction>> effectActions;
    bool isTouched = false;
};

}  // namespace game
