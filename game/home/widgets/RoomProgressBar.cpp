/*
 * Draws progress towards a goal as a stretched fill and a pair of numbers over a frame. init
 * builds the parts and must come first; setProgress then changes the numbers and the width, and
 * refreshDirection only the side from which the fill grows.
 */
#include "game/home/widgets/RoomProgressBar.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/NineSlice.h"
#include "game/ui/Layout.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

// The fill's picture, in layout units: two round ends and what stretches between them.
constexpr float kFillEnd = 110;
// A full bar is 110 + 1129 + 110 = 1349 units wide.
constexpr float kFillMiddle = 1129;

constexpr int kGrowTag = 1;

}  // namespace

bool RoomProgressBar::init() {
    setPicture("BuildMainLayer/progress_bg.png");
    setCascadeOpacity(true);

    auto* slices = make<NineSlice>();
    slices->setPicture("BuildMainLayer/progress.png");
    slices->setCapInsets(px(Rect(kFillEnd, 76, kFillMiddle, 10)));
    fill = addChild(slices);
    refreshDirection();

    // The picture of "g" is the stroke between the numbers.
    numbers = addChildAt(make<VLLabelSpriteFrame>("0g0", "BuildMainLayer/ProgressNum/"), getContentCenter());
    return true;
}

void RoomProgressBar::refreshDirection() { fill->place(leadingAnchor(), mirroredIn(this, {0, getHeight() / 2})); }

void RoomProgressBar::setProgress(int furnished, int goal, bool animated) {
    numbers->setString(format("%dg%d", furnished, goal));
    // Leaves before the division by the goal below.
    if (goal == 0) return;

    const auto resize = [this](float width) { fill->setContentSize({width, fill->getHeight()}); };
    // 3 of 6 gives 564.5 + 220 = 784.5 units. At 0 the two ends alone would still be 220 wide, so
    // the fill is hidden. The count is not limited here; the caller keeps it within the goal.
    const float width = px(kFillMiddle * furnished / goal + 2 * kFillEnd);
    fill->setVisible(furnished > 0);
    // A growth still running would go on overwriting the new width. The next one starts from the
    // width reached so far.
    fill->stopActionByTag(kGrowTag);
    if (animated)
        fill->runAction(tween(0.5f, fill->getWidth(), width, resize), kGrowTag);
    else
        resize(width);
}

}  // namespace game
