/*
 * Fills a strip with a slot's items, lets the player try them, and records the one confirmed. init
 * settles the starting choice and collects waiting rewards before it counts the items, since a
 * reward switches the strip to its layout for four. Each tap stores an item ID, rebuilds the
 * buttons through refresh and reports the item to previewCallback. Confirming writes the choice to
 * the slot, moves the room on and saves before confirmCallback runs; an item that is not available
 * goes to buyCallback instead. show and hide slide the strip and keep it disabled while it moves.
 */
#include "game/home/room/ChooseItemsLayer.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/app/SoundManager.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/Stories.h"
#include "game/home/room/BuildResManager.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

/// Where things stand along the strip.
struct Row {
    // The first and pitch values are the x of the first node and the step to the next. All nodes
    // of a strip share one height.
    int itemCount;
    float firstItem, itemPitch;
    const char* link;
    float firstLink, linkPitch;
    float action;
};
// The items stand at 343, 725 and 1107, and the links at 535 and 916, about halfway between them.
constexpr Row kRowOfThree{3, 343, 382, "lock", 535, 381, 1450};
// The items stand at 210, 548, 886 and 1224, with the links at 377, 715 and 1053.
constexpr Row kRowOfFour{4, 210, 338, "lock_small", 377, 338, 1505};
constexpr float kRowHeight = 325;
constexpr Vec2 kHiddenPlace{0, -600};
constexpr float kSlideSeconds = 0.3f;

const Row& rowFor(bool fourItems) { return fourItems ? kRowOfFour : kRowOfThree; }

Sprite* picture(const std::string& name) { return frameSprite("BuildMainLayer/ChooseItem/" + name + ".png"); }

// Only the front of an available item has a small form; the video front is the same in both
// layouts.
Node* makeFront(bool available, bool chosen, bool small) {
    const std::string light = chosen ? "_light" : "";
    if (available) return picture("green_front" + light + (small ? "_small" : ""));

    Node* front = picture("video_front" + light);
    const TextLook look{
        .size = pxByLanguage(
            41, {{Lang::SimpleChinese, 47}, {Lang::TraditionalChinese, 47}, {Lang::Arabic, 50}, {Lang::Italian, 30}}),
        .outline = {{Color(16, 121, 211), std::trunc(px(6))}},
        .lineSpacing = px(-8),
        .fitWidth = px(180)};
    front->addChildAt(localizedLabel("BuyBuildItemAlert-video", look), px(197, 111));
    return front;
}

}  // namespace

ChooseItemsLayer::ChooseItemsLayer() = default;
ChooseItemsLayer::~ChooseItemsLayer() = default;

bool ChooseItemsLayer::init(RoomData* room, int slot, bool forGuide) {
    roomData = room;
    slotID = slot;
    isGuide = forGuide;
    const SlotCfg* cfg = findSlotCfg();
    if (!cfg) return false;

    if (BuildSlotData* data = findSlot()) {
        chosenItemID = data->getCurrentItemID();
        // Item 0 means that nothing was chosen, unless the slot's default item has the ID 0
        // itself.
        first = chosenItemID == 0 && !(cfg->getDefaultItem() && cfg->getDefaultItem()->getBuildItemID() == 0);
        takeRewardItems(*cfg, *data);
    }
    // A first choice starts with the first item of the configuration selected, so the confirm or
    // buy button has an item to act on.
    if (first && !cfg->getAllBuildItem().empty()) chosenItemID = cfg->getAllBuildItem().begin()->first;
    // This comes last so that it overrides both choices above. With kNoItem the confirm button
    // stays disabled until an item is tapped.
    if (isGuide) chosenItemID = kNoItem;

    setPosition(px(kHiddenPlace));
    itemMenu = addChild(make<Menu>());
    itemMenu->setName("ChooseItemsLayer");
    const Row& row = rowFor(isFourItems);
    // There is one link fewer than items: three items give two links, and an empty list gives -1,
    // so the loop does not run. The links belong to the layer and not to itemMenu, so they survive
    // refresh.
    const int linkCount = std::min<int>(row.itemCount, listItems(*cfg).size()) - 1;
    for (int i = 0; i < linkCount; ++i)
        addChildAt(picture(row.link), px(row.firstLink + row.linkPitch * i, kRowHeight));
    refresh(nullptr, slotID);
    return true;
}

const SlotCfg* ChooseItemsLayer::findSlotCfg() const {
    const RoomCfg* room = roomData ? roomData->getRoomCfg() : nullptr;
    return room ? findCfg(room->getAllSlots(), slotID) : nullptr;
}

BuildSlotData* ChooseItemsLayer::findSlot() const { return valueOrEmpty(roomData->getAllSlots(), slotID); }

bool ChooseItemsLayer::isAvailable(int itemID) const {
    const BuildSlotData* slot = findSlot();
    // Without slot data nothing is known to be locked, so every item counts as available.
    return !slot || slot->getCurrentItemGetType(itemID) == BuildItemGetType::Free;
}

// A slot's fourth item is a reward, which shows only once it has been won.
void ChooseItemsLayer::takeRewardItems(const SlotCfg& cfg, BuildSlotData& slot) {
    if (std::ssize(cfg.getAllBuildItem()) != kRowOfFour.itemCount) return;
    auto& waiting = DataManager::currentUser()->getSendingBuildItems();
    for (const auto& [itemID, item] : cfg.getAllBuildItem()) {
        if (item->getBuildItemGetType() != BuildItemGetType::Reward) continue;
        // A reward collected earlier needs no new entry, only the wider layout.
        if (slot.getAllBuildItems().contains(itemID)) {
            isFourItems = true;
            continue;
        }
        const auto won = std::ranges::find_if(waiting, [&, id = itemID](const auto& sent) {
            return sent->getRoomID() == roomData->getRoomID() && sent->getSlotID() == slotID &&
                   sent->getBuildItemID() == id;
        });
        if (won == waiting.end()) continue;
        // The reward leaves the waiting list as it enters the slot, and one save covers both, so
        // that it is not granted twice.
        waiting.erase(won);
        auto* owned = make<BuildItemData>(roomData->getRoomID(), slotID, itemID);
        owned->setIsGet(true);
        slot.getAllBuildItems()[itemID] = owned;
        hasNewRewardItem = isFourItems = true;
        save();
    }
}

std::vector<const BuildItemCfg*> ChooseItemsLayer::listItems(const SlotCfg& cfg) const {
    BuildSlotData* slot = findSlot();
    std::vector<const BuildItemCfg*> items;
    for (const auto& [itemID, item] : cfg.getAllBuildItem()) {
        const bool owned = slot && slot->getAllBuildItems().contains(itemID);
        // A reward that is neither owned nor just collected is left out, so such a slot lists
        // three items.
        if (owned || isFourItems || item->getBuildItemGetType() != BuildItemGetType::Reward) items.push_back(item);
    }
    // Available items move to the front and otherwise keep their order: if only the second of
    // three is available, the result is second, first, third. A first choice keeps the configured
    // order, so the item selected in init stays leftmost.
    if (!first)
        std::ranges::stable_partition(items, [this](auto* item) { return isAvailable(item->getBuildItemID()); });
    return items;
}

void ChooseItemsLayer::refresh(RoomData* room, int slot) {
    if (room) roomData = room;
    slotID = slot;
    itemMenu->removeAllChildren();
    // Both buttons were children of the menu and went with the rest. The pointers must be cleared,
    // or refreshButton would take them for living buttons and not make new ones.
    confirmButton = buyButton = nullptr;
    const SlotCfg* cfg = findSlotCfg();
    if (!cfg) return;

    const Row& row = rowFor(isFourItems);
    for (int i = 0; const BuildItemCfg* item : listItems(*cfg)) {
        MenuItem* button =
            itemMenu->addChildAt(makeItemButton(*item), px(row.firstItem + row.itemPitch * i, kRowHeight));
        // The place uses i before the increment and the name after it, so item1 stands at the
        // row's first place.
        button->setName(format("item%d", ++i));
    }
    refreshButton();
}

MenuItem* ChooseItemsLayer::makeItemButton(const BuildItemCfg& item) {
    const int itemID = item.getBuildItemID();
    const bool available = isAvailable(itemID);
    const bool chosen = itemID == chosenItemID;
    Node* back = picture(std::string(available ? "green" : "blue") + (chosen ? "_choosed" : ""));
    auto* button = make<MenuItemSprite>(back, nullptr, [this](MenuItem* sender) { chooseAction(sender); });
    // The tag carries the item ID to chooseAction.
    button->setTag(itemID);

    const Vec2 middle = button->getContentCenter();
    button->addChildAt(BuildResManager::sharedInstance()->getItemAvatarSprite(roomData->getRoomCfg(), slotID, itemID),
                       middle);
    button->addChildAt(makeFront(available, chosen, isFourItems), middle);
    if (hasNewRewardItem && item.getBuildItemGetType() == BuildItemGetType::Reward)
        button->addChildAt(picture("reddot"), button->getContentSize().at(1, 1) - px(2, 10));
    return button;
}

// Both buttons lie at the same place, so exactly one of them may be visible. They are made on the
// first call after a refresh and reused until the next.
void ChooseItemsLayer::refreshButton() {
    if (!confirmButton) confirmButton = addActionButton("confirm", "btn_choose", [this] { confirmAction(); });
    if (!buyButton) buyButton = addActionButton("buy", "btn_video", [this] { buyAction(); });
    const bool available = isAvailable(chosenItemID);
    confirmButton->setEnabled(chosenItemID != kNoItem);
    confirmButton->setVisible(available);
    buyButton->setVisible(!available);
}

MenuItem* ChooseItemsLayer::addActionButton(const char* buttonName, const char* face, MenuCallback action) {
    auto* button = make<MenuItemSprite>(picture(face), nullptr, picture("btn_dark"), std::move(action));
    button->setName(buttonName);
    return itemMenu->addChildAt(button, px(rowFor(isFourItems).action, kRowHeight));
}

void ChooseItemsLayer::show() {
    if (std::exchange(isShow, true)) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    setVisible(true);
    setEnabled(false);
    // This also stops a hide under way, which would otherwise make the strip invisible at its end.
    stopAllActions();
    runAction(sequence(moveTo(kSlideSeconds, {}), [this] { didShow(); }));
}

// Runs once the strip has arrived. The tutorial moves to its next step, while in normal play the
// room takes touches again.
void ChooseItemsLayer::didShow() {
    setEnabled(true);
    auto* home = findAncestor<BuildMainLayer>();
    if (!home) return;
    if (isGuide)
        home->nextGuide();
    else
        home->getRoomLayer()->setRoomTouchEnabled(true);
}

void ChooseItemsLayer::hide() {
    if (!std::exchange(isShow, false)) return;
    setEnabled(false);
    stopAllActions();
    runAction(sequence(moveTo(kSlideSeconds, px(kHiddenPlace)), hideSelf(), [this] {
        // After a first choice the buttons wait for the progress bar.
        if (auto* home = findAncestor<BuildMainLayer>(); home && !first) home->setButtonEnabled(true);
    }));
}

void ChooseItemsLayer::chooseAction(const MenuItem* sender) {
    if (sender) {
        SoundManager::playButtonEffect();
        // The tag must be read before refresh, which removes the sender along with the other
        // buttons.
        chosenItemID = sender->getTag();
    }
    // The flag is cleared on the first tap, so trying further items does not move the tutorial on
    // again.
    if (auto* home = findAncestor<BuildMainLayer>(); home && std::exchange(isGuide, false)) home->nextGuide();
    refresh(nullptr, slotID);
    if (previewCallback) previewCallback(slotID, chosenItemID);
}

void ChooseItemsLayer::confirmAction() {
    SoundManager::playButtonEffect();
    if (BuildSlotData* slot = findSlot()) {
        slot->chooseItem(chosenItemID);
        // This has to come before the save below, so that the tutorial's purchase is stored
        // together with the choice.
        finishGuide(*slot);
    }
    roomData->nextSlot();
    save();
    if (confirmCallback) confirmCallback(slotID);
}

// Settles the purchase that buySlot left open during the tutorial: the slot becomes bought and its
// price is taken. Outside the tutorial it does nothing.
void ChooseItemsLayer::finishGuide(BuildSlotData& slot) {
    auto* home = findAncestor<BuildMainLayer>();
    if (!home || !home->getIsGuide()) return;
    home->endGuide();
    UserData* user = DataManager::currentUser();
    slot.setBuyed(true);
    user->useSilver(findSlotCfg()->getUnlockSilver());
    user->getCareerData()->setScenarioPlayed(story::kWelcome);
}

void ChooseItemsLayer::buyAction() {
    SoundManager::playButtonEffect();
    if (buyCallback) buyCallback(slotID, chosenItemID);
    // Saving after the callback includes what it has changed by the time it returns.
    save();
}

void ChooseItemsLayer::save() const {
    DataManager::currentUser()->saveRoom(roomData->getRoomID());
    DataManager::saveUserData();
}

}  // namespace game
