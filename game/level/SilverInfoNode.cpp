/*
 * Shows a silver count on a plate under a shining coin. setDisplayNum merely stores the goal;
 * update then moves the shown value towards it frame by frame and rewrites the label.
 */
#include "game/level/SilverInfoNode.h"

#include "game/level/LevelLayout.h"
#include "game/ui/ShineSprite.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {

bool SilverInfoNode::init() {
    enum class Z { Back, Coin, Plate, Number };
    Sprite* back = frameSprite("GameLayerUI/silver_bg.png");
    Sprite* plate = frameSprite("GameLayerUI/silver_numbg.png");
    setAnchorPoint(Anchor::Center);
    setCascadeOpacity(true);
    // The two pictures overlap by px(10): the back hangs from the top edge and the plate stands on
    // the bottom edge.
    setContentSize({plate->getWidth(), back->getHeight() + plate->getHeight() - px(10)});

    const float middle = getWidth() / 2;
    addChildAt(back, {middle, getHeight() - back->getHeight() / 2}, Z::Back);
    addChildAt(plate, {middle, plate->getHeight() / 2}, Z::Plate);
    silverIcon = addChildAt(ShineSprite::createWithSpriteFrameName("GameLayerUI/silver.png"), {middle, px(113)}, Z::Coin);
    if (silverIcon) silverIcon->startShine();
    silverLabel = addChildAt(make<VLLabelSpriteFrame>(std::to_string(displayNum), "GameLayerUI/SilverNum/"),
                             {middle, px(47)}, Z::Number);
    scheduleUpdate();
    return true;
}

void SilverInfoNode::update(float dt) {
    const auto target = static_cast<float>(displayNum);
    // Exact comparison lets the node rest, without rewriting the label, once countTowards has
    // landed on the target.
    if (shownSilver == target) return;
    shownSilver = countTowards(shownSilver, target, dt);
    // The cast drops the fraction, so 12.8 on the way up still reads 12.
    silverLabel->setString(std::to_string(static_cast<int>(shownSilver)));
}

}  // namespace game
