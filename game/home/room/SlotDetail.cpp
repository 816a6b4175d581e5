/*
 * Builds the bubble's face, a flipped or straight card with a name above a row of silver and
 * price, and hands it to the menu item as its picture. makeCard needs no bubble, so the face can
 * be shown elsewhere too. After init the owner calls placeBy once, since that adds an arrow, and
 * at the end close.
 */
#include "game/home/room/SlotDetail.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "game/config/RoomCfg.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

Node* makeName(const std::string& key) {
    // Tries 52, 50 and so on down to 30 until the name is at most 325 units wide. At 30 it is
    // taken whatever its width, which ends the loop.
    for (int size = 52;; size -= 2) {
        Node* name = localizedLabel(key, {.size = px(size), .outline = {{Color(180, 70, 6), std::floor(px(5))}}});
        if (name->getWidth() <= px(325) || size <= 30) return name;
    }
}

}  // namespace

bool SlotDetail::init(const SlotCfg& slot, MenuCallback buy) {
    slotID = slot.getSlotID();
    return MenuItemSprite::init(makeCard(slot.getNameTextKey(), slot.getUnlockSilver()), nullptr, std::move(buy));
}

Node* SlotDetail::makeCard(const std::string& nameKey, int price) {
    Sprite* card = frameSprite("BuildMainLayer/slot_detail.png");
    card->setFlippedX(isRightToLeft());
    const Vec2 namePlace = mirroredIn(card, px(400, 193));
    card->addChildAt(makeName(nameKey), namePlace);

    Node* silver = frameSprite("BuildMainLayer/silver.png");
    Node* number = numberLabel(price, {.size = px(65), .color = Color(186, 86, 6)});
    Node* left = byDirection(silver, number);
    Node* right = byDirection(number, silver);
    // The row is centred as a whole: icon 80, gap 15 and number 145 make 240, so each outer edge
    // lies 120 from the name's x.
    const float halfRow = (silver->getWidth() + px(15) + number->getWidth()) / 2;
    card->addChildAt(left, {namePlace.x - halfRow + left->getWidth() / 2, px(81)});
    card->addChildAt(right, {namePlace.x + halfRow - right->getWidth() / 2, px(85)});
    return card;
}

void SlotDetail::placeBy(Vec2 button, float x, bool under) {
    setPosition(x, button.y + px(under ? -262 : 262));
    // The arrow is placed in the bubble's own space. With a width of 600, x at 500 and the button
    // at 420, it stands at 220, straight in line with the button.
    const Vec2 arrowPlace(getWidth() / 2 + button.x - x, px(under ? 269 : -26));
    addChildAt(frameSprite("BuildMainLayer/slot_arrow.png"), arrowPlace)->setRotation(under ? 180 : 0);
}

void SlotDetail::close() {
    // The fade takes 0.3 seconds, in which a second tap must not buy again.
    setEnabled(false);
    runAction(sequence(scaleTo(0.2f, 1.1f), together(fadeOut(0.1f), scaleTo(0.1f, 0.8f)), removeSelf()));
}

}  // namespace game
