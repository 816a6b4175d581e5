// The room itself: its scroll view and its items.

#include "game/home/room/BuildRoomLayer.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/Stories.h"
#include "game/home/room/BuildItemSprite.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr Size kRoomSize{4020, 4350};
constexpr float kSquatRatio = 0.6f;
constexpr float kSquatScale = 0.81f;
/// These two are first seen from elsewhere than their left ends.
constexpr int kRoomOpeningAtRight = 23;
constexpr int kRoomOpeningInMiddle = 26;

bool wasPlayed(ScenarioID id) { return DataManager::currentUser()->getCareerData()->getScenarioPlayed(id); }

}  // namespace

BuildRoomLayer::BuildRoomLayer() = default;
BuildRoomLayer::~BuildRoomLayer() = default;

bool BuildRoomLayer::init(RoomData* room) {
    if (!room) return false;
    roomData = room;
    // Comes before the items and buttons are built, so that they see the slots it opens.
    roomData->nextSlot();
    // Creates `roomMenu`, to which all the steps below add their nodes.
    initBG();
    refreshItems();
    refreshCat(false);
    refreshPopcorn(false);
    refreshSlots(false);
    // Needs the buttons from `refreshSlots`. If slot 1 has none, nothing scrolls.
    if (!wasPlayed(story::kWelcome)) autoLocateToSlotButton(getSlotButton(1), true);
    return true;
}

void BuildRoomLayer::initBG() {
    if (VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > kSquatRatio) scaleForiPad = kSquatScale;
    // The view is made larger by as much as it is then shrunk, so it still fills the window: at
    // 0.81, a window 1000 wide gets a view about 1235 wide, drawn as 1000.
    roomBgLayer = addChild(make<RoomBgLayer>(winSize() * (1 / scaleForiPad), px(kRoomSize)));
    roomBgLayer->place(Anchor::Center, winCenter());
    roomBgLayer->setScale(scaleForiPad);
    roomBgLayer->setBounce(VLScrollLayer::Bounce::None);
    roomBgLayer->setMaxBounceDistanceX(0);
    roomBgLayer->setDirection(VLScrollLayer::Direction::Horizontal);

    // The room reopens where its data says it was left, except that the two rooms below have their
    // own opening view while they are empty.
    float offset = roomData->getContentOffsetX();
    if (roomData->isRoomEmpty() && roomData->getRoomID() == kRoomOpeningAtRight) offset = roomBgLayer->minOffsetX();
    if (roomData->isRoomEmpty() && roomData->getRoomID() == kRoomOpeningInMiddle) offset = px(-1500);
    // Half the lowest offset centres the room vertically: -400 gives -200.
    roomBgLayer->setContentOffset({offset, roomBgLayer->minOffsetY() / 2});

    roomMenu = roomBgLayer->addChild(make<RoomMenu>(), Z::Menu);
    roomMenu->setName("RoomMenu");
}

BuildSlotData* BuildRoomLayer::findSlot(int slotID) const { return valueOrEmpty(roomData->getAllSlots(), slotID); }

BuildItemSprite* BuildRoomLayer::getBuildItemSprite(int slotID) const { return valueOrEmpty(itemSprites, slotID); }

BuildItemSprite* BuildRoomLayer::addItem(int slotID, int itemID) {
    // The callback holds the slot, not the item, so it stays right when another item is shown
    // there.
    auto* item = make<BuildItemSprite>(roomData, slotID, itemID, [this, slotID] { itemsAction(slotID); });
    item->addToRoom(roomMenu);
    return item;
}

void BuildRoomLayer::refreshItems() {
    const RoomCfg* cfg = roomData->getRoomCfg();
    if (!cfg) return;
    // Both lists are emptied before the nodes go, so neither keeps a pointer to a removed item.
    for (BuildItemSprite* item : std::exchange(fixedItems, {})) item->removeFromRoom();
    for (const auto& [slotID, item] : std::exchange(itemSprites, {})) item->removeFromRoom();

    for (const auto& [itemID, item] : cfg->getAllDefaultBuildItems()) fixedItems.push_back(addItem(0, itemID));
    for (const auto& [slotID, slotCfg] : cfg->getAllSlots()) {
        BuildSlotData* slot = findSlot(slotID);
        // The current item counts only if it is among the slot's items; otherwise the default is
        // shown. With neither, the slot gets no entry.
        if (slot && slot->getAllBuildItems().contains(slot->getCurrentItemID()))
            itemSprites[slotID] = addItem(slotID, slot->getCurrentItemID());
        else if (const BuildItemCfg* worn = slotCfg->getDefaultItem())
            itemSprites[slotID] = addItem(slotID, worn->getBuildItemID());
    }
}

void BuildRoomLayer::refreshOneItemTemp(int slotID, int itemID) {
    if (!roomData->getRoomCfg()) return;
    // A reference into the map: for an empty slot this makes a null entry, which `addItem` then
    // fills.
    BuildItemSprite*& item = itemSprites[slotID];
    if (item)
        item->showAnotherTemp(itemID);
    else
        item = addItem(slotID, itemID);
    // Must follow the swap, because `showAnotherTemp` ends the previous pulse and makes new
    // pieces.
    item->startHighLight(itemID);
}

void BuildRoomLayer::reloadOneItem(int slotID) {
    if (BuildItemSprite* item = getBuildItemSprite(slotID)) item->reload();
}

void BuildRoomLayer::refreshCat(bool animate) {
    const bool shown = roomData->getRoomID() == story::kCatRoom && wasPlayed(story::kCat);
    refreshStoryPicture(catItem, shown, "BuildMainLayer/cat.png", px(2340, 1400), animate);
}

void BuildRoomLayer::refreshPopcorn(bool animate) {
    const bool shown = roomData->getRoomID() == story::kPopcornRoom && wasPlayed(story::kPopcorn);
    refreshStoryPicture(popcornItem, shown, "BuildMainLayer/popcorn.png", px(1808, 2115), animate);
}

// `picture` refers to the member itself, so the sprite is made once, on first need, and afterwards
// only shown or hidden.
void BuildRoomLayer::refreshStoryPicture(Node*& picture, bool shown, const char* frame, Vec2 point, bool animate) {
    if (shown && !picture) picture = roomMenu->addChildAt(frameSprite(frame), point, Z::StoryPicture);
    if (picture) picture->setVisible(shown);
    // Past this point `picture` cannot be null.
    if (!shown || !animate) return;
    picture->runAction(landingHop());
    roomBgLayer->scrollToX(offsetThatCenters(point.x, winSize().width), true);
}

float BuildRoomLayer::offsetThatCenters(float x, float viewWidth) const {
    // Keeps the view within the room's ends. For a view 1000 wide and a lowest offset of -600, x =
    // 300 gives 200, cut to 0, and x = 1200 gives -700, raised to -600.
    return std::max(std::min(viewWidth / 2 - x, 0.f), roomBgLayer->minOffsetX());
}

Vec2 BuildRoomLayer::offsetForSlotAt(float x) const {
    // The view is measured in the room's own units, so a shrunken room shows more: 1000 at 0.81
    // counts as about 1235. The height stays as it is.
    return {offsetThatCenters(x, winSize().width / scaleForiPad), roomBgLayer->getContentOffset().y};
}

void BuildRoomLayer::autoLocateToSlotButton(const Node* button, bool animated) {
    // A null button is allowed, as `getSlotButton` gives null for closed or furnished slots.
    if (button) roomBgLayer->setContentOffset(offsetForSlotAt(button->getPositionX()), animated);
}

float BuildRoomLayer::autoLocateToSlotButton(int slotID) {
    const RoomCfg* cfg = roomData->getRoomCfg();
    // The place comes from the configuration, so this works for a slot without a button. An
    // unknown slot does not scroll and returns 0.
    const SlotCfg* slot = cfg ? findCfg(cfg->getAllSlots(), slotID) : nullptr;
    return slot ? roomBgLayer->setContentOffsetAndReturnTime(offsetForSlotAt(slot->getSlotPos(roomMenu).x)) : 0;
}

}  // namespace game
