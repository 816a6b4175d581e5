/*
 * Builds a scaling button and lays a looping dot animation over it. Without the armature init()
 * still succeeds, the badge stays null, and the setters do nothing.
 */
#include "game/ui/ReddotMenuItem.h"

#include "game/ui/Layout.h"
#include "game/ui/UIAnimationLoader.h"

namespace game {

bool ReddotMenuItem::init(Node* normal, Node* whenSelected, MenuCallback onActivate, bool badgeVisible, bool idle) {
    return init(normal, whenSelected, nullptr, std::move(onActivate), badgeVisible, idle);
}

bool ReddotMenuItem::init(Node* normal, Node* whenSelected, Node* whenDisabled, MenuCallback onActivate,
                          bool badgeVisible, bool idle) {
    if (!ScaleMenuItem::init(normal, whenSelected, whenDisabled, std::move(onActivate), idle)) return false;
    if (Armature* dot = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::ReddotLightEffect)) {
        dot->play("LivesVideoReminder", true);
        dot->setScale(0.9f);
        dot->setVisible(badgeVisible);
        // This place is only a default. setReddotPos() replaces it with a point taken as given,
        // not passed through px().
        badge = addChildAt(dot, px(232, 247));
    }
    return true;
}

void ReddotMenuItem::setReddotVisiable(bool shown) {
    if (badge) badge->setVisible(shown);
}

void ReddotMenuItem::setReddotPos(Vec2 point) {
    if (badge) badge->setPosition(point);
}

}  // namespace game
