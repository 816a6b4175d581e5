// The drinks on the counter, and the shop girl behind it.

#include <utility>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "game/data/level/GameData.h"
#include "game/level/GameLayer.h"
#include "game/level/GirlSprite.h"
#include "game/level/LevelLayout.h"
#include "game/level/RolesLayer.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

/// The third place is only ever taken by the last of a family.
int slotOf(int place) { return place == 0 || place == 1 ? place : 2; }

bool isLion(RoleType type) {
    return type == RoleType::MaleLion || type == RoleType::FemaleLion || type == RoleType::LittleLion ||
           type == RoleType::LionFamily;
}

// A lion family goes by its own places, which is why it is tested first. Slot 2 then uses the bear
// places whatever the type: a MaleLion in slot 2 stands where getBearLocationInWorld(2) says.
Vec2 placeInWorld(const RolesLayer& guests, int slot, RoleType type) {
    if (type == RoleType::LionFamily) return guests.getLionLocationInWorld(slot);
    if (type == RoleType::BearFamily || slot == 2) return guests.getBearLocationInWorld(slot);
    return guests.getGuestLocationInWorld(slot, type);
}

}  // namespace

void GameLayer::playBottleEnterAni(int place, RoleType type) {
    const int slot = slotOf(place);
    // The slot's pointer is about to be overwritten, so a drink still standing there has to go
    // first or it would stay on the counter with nothing to remove it.
    if (bottles[slot]) bottles[slot]->removeFromParent();
    Sprite* drink = frameSprite(isLion(type) ? "GameLayerUI/cup.png" : "GameLayerUI/bottle.png");
    // The guest's place gives only x. The height comes from the counter line, so the drinks stand
    // level whoever ordered them.
    const Vec2 spot(placeInWorld(*roleLayer, slot, type).x, getCounterLine() + px(148));
    bottles[slot] = addChildAt(drink, spot, LevelZ::OnCounter);
    drink->setScale(0.001f);
    drink->runAction(easeBackOut(scaleTo(0.5f, isSquatScreen() ? 0.8f : 1)));
}

void GameLayer::playGetBottleAni(int place) {
    // The slot is emptied at once, although the sprite stays for another 0.56 seconds. A new drink
    // can take the slot meanwhile without cutting the old one's exit short.
    if (Sprite* drink = std::exchange(bottles[slotOf(place)], nullptr))
        drink->runAction(sequence(delay(0.4f), moveBy(0.16f, px(0, 48.5f)), removeSelf()));
}

void GameLayer::checkAndPlayGirlBusyAni() {
    GirlSprite* girl = roleLayer->getGirlSprite();
    // The order matters: busy() is tried only when the data allows it and the girl exists, and the
    // count is reset only if busy() returned true. A refused attempt leaves the count as it was
    // for the next call.
    if (gameData->checkCanPlayGirlBusy() && girl && girl->busy()) gameData->resetGirlBusyCount();
}

void GameLayer::playIcecreamFlyAni(Node* receiver) {
    GirlSprite* girl = roleLayer->getGirlSprite();
    if (!receiver || !girl || !girl->isVisible()) return;
    girl->happy();
    const Vec2 start = toLocal(girl->getWorldPosition()) + px(80, 50);
    // This position is used unconverted, unlike the girl's, so the receiver's parent must share
    // this layer's coordinates.
    const Vec2 goal = receiver->getPosition();
    Sprite* icecream = addChildAt(frameSprite("GameLayerUI/girlani_bql.png"), start, LevelZ::CounterTop);
    icecream->setVisible(false);
    // The ice cream is placed now but stays hidden for the first 1.4 seconds after happy() was
    // called.
    icecream->runAction(sequence(delay(1.4f), showSelf(),
                                 bezierTo(0.5f, start + px(200, 500), goal + px(-50, 500), goal), delay(0.1f),
                                 removeSelf()));
}

}  // namespace game
