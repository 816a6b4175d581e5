/*
 * Draws one item of a room along with its further pictures, which are siblings in the room's menu
 * so that each can have its own depth. Every change of picture goes through `show`, which ends a
 * running hop and pulse, swaps the picture and rebuilds the pieces. During a hop the siblings are
 * hidden and copies that are children of the item move in their place, until `endFall` brings the
 * siblings back. An item must have a parent before it can hop.
 */
#include "game/home/room/BuildItemSprite.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/RoomData.h"
#include "game/home/room/BuildResManager.h"
#include "game/ui/Layout.h"

namespace game {
namespace {

constexpr int kPulseTag = 210129;
constexpr Color kPulseGrey(166, 166, 166);
/// An item squashes about this share of its height.
constexpr float kSquashPivot = 0.25f;

void startPulse(Node* node) {
    node->setColor(kPulseGrey);
    node->runAction(repeatForever(tintTo(1, kWhite), tintTo(1, kPulseGrey)), kPulseTag);
}

void stopPulse(Node* node) {
    // Only the tagged action ends, so a hop on the same node goes on. White then clears whatever
    // tint the pulse had reached.
    node->stopActionByTag(kPulseTag);
    node->setColor(kWhite);
}

}  // namespace

// The two moves cancel out, so the node ends where it began. The squash starts at 0.33 s, just as
// the fall ends, and the whole takes 0.83 s.
Action* landingHop() {
    return together(sequence(easeSineOut(moveBy(0.17f, px(0, 250))), easeSineIn(moveBy(0.17f, px(0, -250)))),
                    sequence(delay(0.33f), scaleTo(0.17f, 1.05f, 0.9f), scaleTo(0.17f, 1, 1.06f), scaleTo(0.16f, 1)));
}

bool RoomPiece::init(Node* picture, MenuCallback onActivate) {
    setCallback(std::move(onActivate));
    showPicture(picture);
    setEnabled(false);
    return true;
}

void RoomPiece::showPicture(Node* picture) {
    setNormalImage(picture);
    // The scaled size counts, since art may carry a scale: 100 wide at 1.5 gives 150. Without a
    // picture the former size stays.
    if (picture) setContentSize(picture->getScaledSize());
}

bool BuildItemShadowSprite::init(Node* picture, MenuCallback onActivate, bool ignoresTransparent) {
    ignoreTransparent = ignoresTransparent;
    return RoomPiece::init(picture, std::move(onActivate));
}

BuildItemSprite::BuildItemSprite() = default;
BuildItemSprite::~BuildItemSprite() = default;

bool BuildItemSprite::init(RoomData* room, int slot, int item, MenuCallback onActivate) {
    if (!room || !room->getRoomCfg()) return false;
    roomData = room;
    slotID = slot;
    itemID = item;
    tapped = std::move(onActivate);
    // Room, slot and callback must be set before `show`, which reads them. The callback is kept
    // because each later piece gets it too.
    RoomPiece::init(nullptr, tapped);
    show(itemID);
    return true;
}

const BuildItemCfg* BuildItemSprite::findItem(int id) const {
    return BuildResManager::findItem(roomData->getRoomCfg(), slotID, id);
}

Node* BuildItemSprite::makeShadowPicture(int id, const BuildItemCfg& piece) const {
    return BuildResManager::sharedInstance()->getItemShadowSprite(roomData->getRoomCfg(), slotID, id,
                                                                  piece.getBuildItemID());
}

void BuildItemSprite::addToRoom(Node* roomMenu) {
    if (const BuildItemCfg* item = findItem(itemID)) {
        setPosition(item->getItemPos(roomMenu));
        setZOrder(item->getZOrder());
    }
    roomMenu->addChild(this);
    // These pieces were made before there was a parent. Later ones are added by `makeShadows`
    // itself.
    for (const auto& piece : shadowItems) roomMenu->addChild(piece);
}

void BuildItemSprite::removeFromRoom() {
    // The pieces go first, since leaving the parent may destroy this item and its list.
    for (const auto& piece : shadowItems) piece->removeFromParent();
    removeFromParent();
}

void BuildItemSprite::showAnotherTemp(int otherItemID) {
    // `itemID` is left alone, so during a trial it still names the item from before.
    show(otherItemID);
    if (const BuildItemCfg* item = findItem(otherItemID)) setPosition(item->getItemPos(getParent()));
}

void BuildItemSprite::reload() {
    if (const auto slot = valueOrEmpty(roomData->getAllSlots(), slotID)) itemID = slot->getCurrentItemID();
    show(itemID);
}

void BuildItemSprite::show(int id) {
    // A hop has moved the anchor, by which the next picture must not be placed.
    if (falling) {
        // This also drops the hop's closing call, so `endFall` has to be called here.
        stopAllActions();
        setScale(1);
        endFall();
    }
    // Must precede the swap, while `shadowItems` still holds the pieces that are pulsing.
    stopHighLight();
    showPicture(BuildResManager::sharedInstance()->getItemSprite(roomData->getRoomCfg(), slotID, id));
    for (const auto& piece : std::exchange(shadowItems, {})) piece->removeFromParent();
    makeShadows(id);
}

void BuildItemSprite::makeShadows(int id) {
    const BuildItemCfg* item = findItem(id);
    if (!item) return;
    for (const auto& cfg : item->getAllShadowItems()) {
        auto* piece =
            make<BuildItemShadowSprite>(makeShadowPicture(id, *cfg), tapped, item->getIgnoreTransparentTouch());
        piece->setZOrder(cfg->getZOrder());
        piece->setPosition(cfg->getItemPos(getParent()));
        piece->setTag(slotID);
        shadowItems.emplace_back(piece);
        if (getParent()) getParent()->addChild(piece);
    }
}

void BuildItemSprite::startHighLight(int shownItemID) {
    // A second call changes nothing, so pulses never pile up.
    if (std::exchange(highLight, true)) return;
    startPulse(this);
    // Pieces that can be touched are parts of the thing itself; the others are mere shadows.
    const BuildItemCfg* item = findItem(shownItemID);
    // One piece picked at random speaks for all, so an item's pieces should agree on this setting.
    // The test for an empty list comes first, as there would be nothing to pick.
    if (!item || item->getAllShadowItems().empty() || !rng::pick(item->getAllShadowItems())->getTouchEnabled()) return;
    for (const auto& piece : shadowItems) startPulse(piece);
}

void BuildItemSprite::stopHighLight() {
    if (!std::exchange(highLight, false)) return;
    stopPulse(this);
    for (const auto& piece : shadowItems) stopPulse(piece);
}

void BuildItemSprite::fall() {
    if (falling || !getParent()) return;
    falling = true;
    carryShadows();
    // Lowers the anchor so that the item squashes near its base, and moves the position to match.
    // At a height of 200 both drop by 50, and the picture stays still.
    place({0.5f, kSquashPivot}, getPosition() - Vec2(0, (0.5f - kSquashPivot) * getHeight()));
    runAction(sequence(landingHop(), [this] { endFall(); }));
}

void BuildItemSprite::carryShadows() {
    for (const auto& piece : shadowItems) piece->setVisible(false);
    const BuildItemCfg* item = findItem(itemID);
    if (!item) return;
    for (const auto& piece : item->getAllShadowItems()) {
        // The configured place is in the menu's space, but a copy is a child of the item, so it is
        // converted by way of the world.
        const Vec2 point = toLocal(getParent()->toWorld(piece->getItemPos(nullptr)));
        // Keeps the order of depth: beside an item at 10, a piece at 8 goes behind the picture and
        // one at 10 in front.
        const int z = piece->getZOrder() < getZOrder() ? -1 : 0;
        fallShadows.push_back(addChildAt(makeShadowPicture(itemID, *piece), point, z));
    }
}

void BuildItemSprite::endFall() {
    for (const auto& piece : shadowItems) piece->setVisible(true);
    for (Node* copy : std::exchange(fallShadows, {})) removeChild(copy);
    // Reverses the shift made in `fall`: at a height of 200, the position rises by 50 again.
    place(Anchor::Center, getPosition() + Vec2(0, (0.5f - kSquashPivot) * getHeight()));
    falling = false;
}

}  // namespace game
