/*
 * Shows an icon and a number that climbs to a new total. The owner calls countTowards once per
 * frame; it advances the fractional shownTotal, and showTotal turns that into digits.
 */
#include "game/dialogs/level/WinCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

constexpr float kLeastPerSecond = 10;
/// From here on the digits have to be smaller.
constexpr float kLongTotal = 100000;

}  // namespace

bool WinCounter::init(const std::string& iconFrame, int total) {
    Sprite* bar = frameSprite("TopInfoNode/bg.png");
    bar->setFlippedX(isRightToLeft());
    setContentSize(bar->getContentSize());
    setAnchorPoint(Anchor::Center);
    addChildAt(bar, getContentCenter());
    icon = addChildAt(frameSprite(iconFrame), mirroredIn(this, px(18, 70)));
    label = addChildAt(numberLabel(total, {.size = px(72), .color = Color(186, 86, 6)}), mirroredIn(this, px(215, 70)));
    shownTotal = static_cast<float>(total);
    showTotal();
    return true;
}

void WinCounter::countTowards(int total, float dt) {
    // From 1200 towards 1300 with dt 0.1, the gap of 100 gives 300 per second and so 1230, then
    // 1251. Below a gap of 4 the least speed takes over, and min stops at the goal.
    const auto goal = static_cast<float>(total);
    shownTotal = std::min(goal, shownTotal + std::max(3 * std::trunc(goal - shownTotal), kLeastPerSecond) * dt);
    showTotal();
}

// Both targets derive from the scale at the time of the call, so call it only while the counter is
// at rest.
void WinCounter::pulse() { runAction(sequence(scaleTo(0.2f, 1.2f * getScale()), scaleTo(0.2f, getScale()))); }

void WinCounter::showTotal() {
    label->setString(std::to_string(static_cast<int>(shownTotal)));
    label->setScale(shownTotal >= kLongTotal ? 0.85f : 1);
}

}  // namespace game
