// The buttons on a room's slots, as they are usually and in preview.

#include <algorithm>
#include <ranges>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/app/SoundManager.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RoomData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/Stories.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/home/room/SlotDetail.h"
#include "game/ui/Layout.h"
#include "game/ui/ScaleMenuItem.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr float kShrunk = 0.001f;

Sprite* slotPicture(const std::string& name) { return frameSprite("BuildMainLayer/SlotButton/" + name + ".png"); }

bool canAfford(const SlotCfg& cfg) { return cfg.getUnlockSilver() <= DataManager::currentUser()->getSilver(); }

// Item 0 stands for no choice, and the slot's default item does not count as one either. With
// default item 3, a bought slot that holds 3 gives false and keeps its button, while one that
// holds 5 gives true and gets none.
bool showsChosenItem(const SlotCfg& cfg, const BuildSlotData& slot) {
    const BuildItemCfg* worn = cfg.getDefaultItem();
    const int item = slot.getCurrentItemID();
    return slot.getBuyed() && item != 0 && !(worn && worn->getBuildItemID() == item);
}

// Asks the slot's own state for each configured item. A slot with no items at all counts as
// complete.
bool ownsAllItemsOnSale(const SlotCfg& cfg, const BuildSlotData& slot) {
    return std::ranges::all_of(cfg.getAllBuildItem() | std::views::keys, [&](int itemID) {
        const BuildItemGetType type = slot.getCurrentItemGetType(itemID);
        return type == BuildItemGetType::Free || type == BuildItemGetType::Reward;
    });
}

void addTurningLight(Node* button) {
    // The z-order of -1 puts the light behind the button's own picture.
    Sprite* light = button->addChildAt(slotPicture("light"), button->getContentCenter(), -1);
    light->setBlend(Blend::Additive);
    light->runAction(repeatForever(rotateBy(2, 360)));
}

void popIn(Node* button) {
    // A shrinkAway that is still running would hide the button at its end, so it has to be stopped
    // before the button grows.
    button->stopAllActions();
    button->setVisible(true);
    button->setScale(kShrunk);
    button->runAction(sequence(easeSineIn(scaleTo(0.3f, 1.05f)), easeSineOut(scaleTo(0.1f, 1))));
}

void shrinkAway(Node* button) {
    button->stopAllActions();
    button->runAction(sequence(easeSineIn(scaleTo(0.3f, kShrunk)), hideSelf()));
}

}  // namespace

// Builds both families of buttons from nothing, so it can be called again after any change to the
// slots. The old buttons go first, which leaves the room without buttons if it has no
// configuration.
void BuildRoomLayer::refreshSlots(bool autoLocate) {
    for (Buttons* family : {&slotButtons, &previewButtons})
        for (const auto& [slotID, button] : std::exchange(*family, {})) button->removeFromParent();
    const RoomCfg* room = roomData->getRoomCfg();
    if (!room) return;

    for (const auto& [slotID, cfg] : room->getAllSlots()) {
        addPreviewButton(*cfg);
        const BuildSlotData* slot = findSlot(slotID);
        // A slot that shows a chosen item gets no button here; itemsAction leads back to its
        // items.
        if (slot && !showsChosenItem(*cfg, *slot)) addSlotButton(*cfg, *slot);
    }
    // addButton adds its buttons hidden, so they are shown only once both families are complete.
    showAllSlots();
    if (autoLocate) jumpToAffordableSlot();
}

void BuildRoomLayer::addPreviewButton(const SlotCfg& cfg) {
    const int slotID = cfg.getSlotID();
    const BuildSlotData* slot = findSlot(slotID);
    if (!slot || !slot->getBuyed()) {
        addButton(previewButtons, make<ScaleMenuItem>(slotPicture("locked"), nullptr, [this] { promptAction(); }), cfg,
                  Z::Button);
        return;
    }
    // What came with a story stays as it is.
    if (cfg.getScenarioID() != story::kNone) return;

    const bool complete = ownsAllItemsOnSale(cfg, *slot);
    auto* button = make<MenuItemSprite>(slotPicture(complete ? "all" : "notall"), nullptr,
                                        [this, slotID] { slotsAction(slotID); });
    if (!complete) {
        button->addChildAt(make<VLLabelSpriteFrame>("2g3", "BuildMainLayer/SlotButton/Num/"),
                           {button->getWidth() / 2, px(-32)});
    }
    addButton(previewButtons, button, cfg, complete ? Z::Button : Z::FrontButton);
}

void BuildRoomLayer::addSlotButton(const SlotCfg& cfg, const BuildSlotData& slot) {
    auto* button = make<ScaleMenuItem>(slotPicture(format("type_%d", cfg.getSlotType())), nullptr,
                                       [this, slotID = cfg.getSlotID()] { slotsAction(slotID); });
    // A bought slot gets its mark whatever the silver, since the light is for slots that are still
    // to be paid for.
    if (slot.getBuyed())
        button->addChildAt(slotPicture("unchoose"), px(156, 16));
    else if (canAfford(cfg))
        addTurningLight(button);
    addButton(slotButtons, button, cfg, Z::Button);
}

void BuildRoomLayer::addButton(Buttons& family, MenuItem* button, const SlotCfg& cfg, Z z) {
    button->setName(format("slot%d", cfg.getSlotID()));
    button->setVisible(false);
    // The map entry is overwritten without removing an older node, which is why refreshSlots
    // empties both maps before it adds buttons.
    family[cfg.getSlotID()] = roomMenu->addChildAt(button, cfg.getSlotPos(roomMenu), z, cfg.getSlotID());
}

// Searches from the back of the map, so the last slot within the player's means wins, and the last
// button serves if there is none. With prices 30, 40 and 90 in map order, 50 silver leads to the
// second slot and 10 silver to the third.
void BuildRoomLayer::jumpToAffordableSlot() {
    if (slotButtons.empty()) return;
    const auto affordable = std::find_if(slotButtons.rbegin(), slotButtons.rend(), [this](const auto& entry) {
        // Neither pointer is tested: refreshSlots makes these buttons only for slots that findSlot
        // knows and that have a configuration.
        return canAfford(*findSlot(entry.first)->getBuildSlotCfg());
    });
    autoLocateToSlotButton((affordable != slotButtons.rend() ? affordable : slotButtons.rbegin())->second, false);
}

// Looks among the usual buttons only, never the preview ones. Callers test the result, as a slot
// with a chosen item has no button.
MenuItem* BuildRoomLayer::getSlotButton(int slotID) const { return valueOrEmpty(slotButtons, slotID); }

void BuildRoomLayer::setSlotsVisible(bool shown) {
    for (const auto& [slotID, button] : isPreview ? previewButtons : slotButtons) button->setVisible(shown);
}

void BuildRoomLayer::hideSlotsForGuideBuild() {
    // Slot 1 is left as it is and not made visible here.
    for (const auto& [slotID, button] : slotButtons)
        if (slotID != 1) button->setVisible(false);
}

void BuildRoomLayer::switchPreview(bool preview) {
    // Asking for the present mode again must not restart the animations.
    if (std::exchange(isPreview, preview) == preview) return;
    for (const auto& [slotID, button] : preview ? slotButtons : previewButtons) shrinkAway(button);
    for (const auto& [slotID, button] : preview ? previewButtons : slotButtons) popIn(button);
}

void BuildRoomLayer::slotsAction(int slotID) {
    SoundManager::playButtonEffect();
    if (currentSlotMenuItem && currentSlotMenuItem->getSlotID() == slotID) return;
    // showSlotDetail would only close a bubble that is open, so the other slot's bubble has to go
    // before it is called.
    hideSlotDetail();
    if (BuildSlotData* slot = findSlot(slotID); canChooseItem(slot))
        chooseItem(slotID, false);
    else
        showSlotDetail(slot);
    if (auto* home = findAncestor<BuildMainLayer>()) home->hidePrompt();
}

void BuildRoomLayer::promptAction() {
    if (auto* home = findAncestor<BuildMainLayer>()) home->showPrompt(PromptType::MoreToCome);
}

// Handles a tap on the items in the room. For a bought slot, an open bubble uses up the tap by
// closing, and only the next tap opens the items.
void BuildRoomLayer::itemsAction(int slotID) {
    if (isPreview) return;
    SoundManager::playButtonEffect();
    if (BuildSlotData* slot = findSlot(slotID); !canChooseItem(slot))
        showSlotDetail(slot);
    else if (currentSlotMenuItem)
        hideSlotDetail();
    else
        chooseItem(slotID, false);
}

bool BuildRoomLayer::canChooseItem(const BuildSlotData* slot) const {
    // The callback is part of the condition because chooseItem calls it untested; buySlotAciton
    // makes the same test for itself.
    return slot && slot->getBuyed() && chooseItemCallback;
}

void BuildRoomLayer::chooseItem(int slotID, bool justBought) {
    chooseItemCallback(roomData, slotID, justBought);
    hideAllSlots();
}

}  // namespace game
