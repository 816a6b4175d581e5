/*
 * Declares a button with an animated badge that can be hidden or moved after init().
 */
#pragma once

#include "game/ui/ScaleMenuItem.h"

namespace game {

/// A button with a pulsing red dot.
class ReddotMenuItem : public ScaleMenuItem {
public:
    bool init(Node* normal, Node* whenSelected, MenuCallback onActivate, bool badgeVisible, bool idle = false);
    bool init(Node* normal, Node* whenSelected, Node* whenDisabled, MenuCallback onActivate, bool badgeVisible,
              bool idle = false);

    void setReddotVisiable(bool shown);
    // Also false when the button has no badge.
    bool isReddotVisiable() const { return badge && badge->isVisible(); }
    void setReddotPos(Vec2 point);

private:
    // Stays null if init() gets no armature, so test it before use.
    Node* badge = nullptr;
};

}  // namespace game
