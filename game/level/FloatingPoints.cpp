/*
 * Shows scores as short-lived numbers and reuses their nodes through one pool per colour. A number
 * leaves its pool when shown and goes back when its action ends; it stays a child throughout, so
 * the raw pointers in the pools remain valid.
 */
#include "game/level/FloatingPoints.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/action/Eases.h"
#include "game/ui/Layout.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr int kActionTag = 1;
constexpr float kGrowSeconds = 0.12f;
constexpr float kFadeSeconds = 0.3f;
/// In layout units: about half a cell.
constexpr float kRise = 80;

// Other colours share `None`, and with it one set of glyphs and one pool.
ElementColor shownColor(ElementColor color) {
    switch (color) {
        case ElementColor::Red:
        case ElementColor::Yellow:
        case ElementColor::Blue:
        case ElementColor::Green:
        case ElementColor::Purple: return color;
        default: return ElementColor::None;
    }
}

}  // namespace

std::string FloatingPoints::glyphsOf(ElementColor color) {
    switch (shownColor(color)) {
        case ElementColor::Red: return "GameLayerUI/PointsRed/";
        case ElementColor::Yellow: return "GameLayerUI/PointsYellow/";
        case ElementColor::Blue: return "GameLayerUI/PointsBlue/";
        case ElementColor::Green: return "GameLayerUI/PointsGreen/";
        case ElementColor::Purple: return "GameLayerUI/PointsPurple/";
        default: return "GameLayerUI/Points/";
    }
}

void FloatingPoints::show(int points, ElementColor color, Vec2 point) {
    // A new node is made only when its colour's pool is empty, so this limit also keeps each
    // colour to 40 nodes at most.
    if (points < 1 || showing >= kMostAtOnce) return;
    VLLabelSpriteFrame* number = take(shownColor(color));
    number->setString(std::to_string(points));
    number->setPosition(point);
    // A reused number comes back risen, at full scale, faded out and hidden, so all of that is set
    // anew.
    number->setScale(0.6f);
    number->setOpacity(255);
    number->setVisible(true);
    ++showing;

    const ElementColor kept = shownColor(color);
    // The growth ends at 0.12 seconds, the fade runs from 0.5 to 0.8, and the rise takes the whole
    // 0.8.
    Action* rise = together(easeSineOut(scaleTo(kGrowSeconds, 1)), easeSineOut(moveBy(kSeconds, {0, px(kRise)})),
                            sequence(delay(kSeconds - kFadeSeconds), fadeOut(kFadeSeconds)));
    number->runAction(sequence(rise, call([this, number, kept] {
                                   number->setVisible(false);
                                   // The pool must be the one `take` drew from, or the number
                                   // would return with the wrong glyphs.
                                   idle[kept].push_back(number);
                                   --showing;
                               })),
                      kActionTag);
}

VLLabelSpriteFrame* FloatingPoints::take(ElementColor color) {
    std::vector<VLLabelSpriteFrame*>& spare = idle[color];
    if (!spare.empty()) {
        VLLabelSpriteFrame* number = spare.back();
        spare.pop_back();
        return number;
    }
    return addChild(make<VLLabelSpriteFrame>("", glyphsOf(color)));
}

}  // namespace game
