#pragma once

#include "engine/scene/MenuItem.h"
#include "game/Prelude.h"

namespace game {

/// The game's button: it dips when pressed, may breathe while idle, and can wobble to be noticed.
/// Buttons.h has the short ways to make one.
class ScaleMenuItem : public MenuItemSprite {
public:
    enum class ActionTag { Feedback = 100, Idle = 101, Remind = 102 };

    bool init(Node* normal, Node* whenSelected, MenuCallback onActivate, bool idle = false);
    bool init(Node* normal, Node* whenSelected, Node* whenDisabled, MenuCallback onActivate, bool idle = false);

    /// Starts the breathing, if the button was made with it.
    virtual void runIdleAction();
    /// One wobble, after a wait of 2 s.
    virtual void runRemindAction();
    virtual void stopRemindAction();

    /// The scale that every animation returns to. Setting it leaves the present scale alone.
    float getOriginScale() const { return originScale; }
    void setOriginScale(float value) { originScale = value; }
    /// Sets both.
    void setRestingScale(float value);

    void selected() override;
    void unselected() override;
    void activate() override;
    void onTransitionFinished() override { runIdleAction(); }

protected:
    /// Runs an action in place of the breathing and of any earlier feedback, and then breathes again.
    void runFeedback(Action* action);

private:
    float originScale = 1;
    bool idleEnabled = false;
};

}  // namespace game
