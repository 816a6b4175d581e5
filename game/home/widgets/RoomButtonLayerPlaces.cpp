/*
 * Works out where the home buttons stand on screen and off it, from the safe area, the reading
 * direction, the pad scale and which buttons are present. Nothing is moved here: the methods
 * return points in the menu's coordinates, and the area bottoms are turned into world points. The
 * resting places are derived from getButtonsPos, so a place changed there also changes where the
 * button waits.
 */
#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/home/widgets/BonusButtons.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/ui/DeviceUtil.h"
#include "game/ui/Layout.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

using enum RoomButtonTag;

/// The edges of the screen on which reading starts and ends.
enum class Side { Leading, Trailing };

/// The x that lies so many layout units inside an edge of the safe area.
float inside(Side side, float units) {
    // Leading is the left edge when reading runs left to right, and the right edge when it is
    // mirrored.
    const bool onLeft = (side == Side::Leading) != isRightToLeft();
    return onLeft ? VLResolutionManager::getSafeLeftEdge() + px(units)
                  : winSize().width - VLResolutionManager::getSafeRightEdge() - px(units);
}

float belowTop(float units) { return winSize().height - VLResolutionManager::getSafeTopEdge() - px(units); }

/// The row at the bottom shrinks towards its corners on pads, as its buttons do.
Vec2 inBottomRow(Side side, Vec2 units) {
    // On pads {183, 197} becomes {146.4, 157.6} before px, so both the distance from the side and
    // the height shrink.
    const Vec2 scaled = units * (DeviceUtil::isScaleForPad() ? 0.8f : 1);
    return {inside(side, scaled.x), VLResolutionManager::getSafeBottomEdge() + px(scaled.y)};
}

// Uses the button's position at the moment of the call, so during a slide the result lies on the
// way.
Vec2 below(const Node* button, float distance) { return button->getPosition() - Vec2{0, distance}; }

}  // namespace

bool RoomButtonLayer::belongsToPreview(RoomButtonTag button) {
    // Preview itself is in the everyday set, since it is not listed here; isOnScreen compares this
    // answer with isPreview.
    return button == Progress || button == BonusBox || button == Design || button == ExitPreview;
}

Vec2 RoomButtonLayer::getButtonGridPos(bool right, int index) const {
    const bool pad = DeviceUtil::isScaleForPad();
    // Rows 0 and 1 lie 435 and 770 units below the safe top, or 440 and 720 on pads.
    return {inside(right ? Side::Trailing : Side::Leading, pad ? 160 : 185),
            belowTop(pad ? 440.f + 280 * index : 435.f + 335 * index)};
}

Vec2 RoomButtonLayer::getButtonsPos(RoomButtonTag button) const {
    switch (button) {
        case Start:
        case Design: return inBottomRow(Side::Trailing, {byDirection(183.f, 190.f), 197});
        case ExitPreview:
        case ChooseRoom: return inBottomRow(Side::Leading, {183, 197});
        case Preview: return inBottomRow(Side::Leading, {471, 166});
        case Progress: return {winSize().width / 2, belowTop(190)};
        case BonusBox: return {inside(Side::Trailing, 192), belowTop(180)};
        case Settings: return {inside(Side::Trailing, 134), belowTop(142) + riseIntoCutOut()};
        case DailyBonus: return getButtonGridPos(false, 0);
        // The roulette moves up into the first row when there is no daily bonus above it, so the
        // visibility of that button must be settled before places are asked for.
        case Roulette: return getButtonGridPos(false, dailyBonusButton->isVisible() ? 1 : 0);
        case Pig: return getButtonGridPos(true, 0);
        case Update: return getButtonGridPos(true, DataManager::currentUser()->getPigData()->getPigOpened() ? 1 : 0);
        case ScrollLeft:
        case ScrollRight: break;
    }
    return {};
}

Vec2 RoomButtonLayer::getHideButtonsPos(RoomButtonTag button) const {
    return button == Progress || button == BonusBox ? Vec2{} : restingPlaceOf(button, false);
}

Vec2 RoomButtonLayer::restingPlaceOf(RoomButtonTag button, bool onScreen) const {
    const Vec2 shown = getButtonsPos(button);
    if (onScreen) return shown;

    // A button waits at its reflection in the edge through which it leaves.
    const Size screen = winSize();
    // On a screen 1000 wide and 2000 high, y 200 becomes -200 at the bottom, y 1800 becomes 2200
    // at the top, and x 900 becomes 1100 at the right.
    switch (button) {
        case Start:
        case Design:
        case Preview:
        case ExitPreview:
        case ChooseRoom: return {shown.x, -shown.y};
        case Progress:
        case BonusBox:
        case Settings: return {shown.x, 2 * screen.height - shown.y};
        case DailyBonus:
        case Roulette:
        case Pig:
        case Update: return {shown.x < screen.width / 2 ? -shown.x : 2 * screen.width - shown.x, shown.y};
        case ScrollLeft:
        case ScrollRight: break;
    }
    return {};
}

Vec2 RoomButtonLayer::getLeftButtonAreaBottom() const {
    return roomButtonMenu->toWorld(isRightToLeft() ? updateColumnBottom() : bonusColumnBottom());
}

Vec2 RoomButtonLayer::getRightButtonAreaBottom() const {
    return roomButtonMenu->toWorld(isRightToLeft() ? bonusColumnBottom() : updateColumnBottom());
}

Vec2 RoomButtonLayer::bonusColumnBottom() const {
    // The daily bonus is the fallback even when both buttons are hidden, so this column always has
    // a bottom.
    const ScaleMenuItem* lowest = dailyBonusButton;
    if (rouletteButton->isVisible()) lowest = rouletteButton;
    return below(lowest, lowest->getHeight() / 2 * lowest->getOriginScale());
}

Vec2 RoomButtonLayer::updateColumnBottom() const {
    // The update button is the lower one when it is visible, so it is asked first. With neither
    // button shown, the top corner of that side is returned, which leaves the whole side free.
    if (updateButton->isVisible()) return below(updateButton, updateButton->getScaledSize().height / 2);
    if (pigButton->isVisible()) return below(pigButton, px(300));
    return {byDirection(winSize().width, 0.f), winSize().height};
}

}  // namespace game
