#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/home/room/RoomBgLayer.h"

namespace game {

class BuildItemSprite;
class BuildSlotData;
class RoomData;
class SlotCfg;
class SlotDetail;

/// A room that the player drags sideways: its items, a button on each slot that can be built, and the bubble by which
/// a slot is bought. In preview, every slot shows its state instead.
class BuildRoomLayer : public Layer {
public:
    /// A slot that the player owns was tapped, or one has just been bought.
    std::function<void(RoomData*, int slotID, bool justBought)> chooseItemCallback;
    std::function<void()> silverNotEnoughCallback;
    /// Where the screen's columns of buttons end, in the world.
    std::function<Vec2()> leftButtonAreaBottomCallback;
    std::function<Vec2()> rightButtonAreaBottomCallback;

    BuildRoomLayer();
    ~BuildRoomLayer() override;
    /// Opens the slots whose turn it is. Fails without a room.
    bool init(RoomData* room);

    RoomMenu* getRoomMenu() const { return roomMenu; }
    RoomBgLayer* getRoomBgLayer() const { return roomBgLayer; }
    void setRoomMenuEnabled(bool enabled) { roomMenu->setEnabled(enabled); }
    void setRoomTouchEnabled(bool enabled) { roomBgLayer->setRoomTouchEnabled(enabled); }
    /// Squat screens show the room smaller.
    float getscaleForiPad() const { return scaleForiPad; }
    void setscaleForiPad(float value) { scaleForiPad = value; }

    // Items

    void refreshItems();
    /// Shows an item in its slot on trial, until the next `refreshItems`.
    void refreshOneItemTemp(int slotID, int itemID);
    void reloadOneItem(int slotID);
    /// Null for an empty slot.
    BuildItemSprite* getBuildItemSprite(int slotID) const;
    /// Show what a story has brought, if it has been played.
    void refreshCat(bool animate);
    void refreshPopcorn(bool animate);

    /// Scroll a slot as near to the middle as the room's ends allow. The second returns the seconds that it takes.
    void autoLocateToSlotButton(const Node* button, bool animated);
    float autoLocateToSlotButton(int slotID);

    // The slots' buttons (BuildRoomLayerSlots.cpp)

    /// May jump to the last slot that the player can afford.
    void refreshSlots(bool autoLocate);
    /// Null for a slot that is closed or furnished.
    MenuItem* getSlotButton(int slotID) const;
    void showAllSlots() { setSlotsVisible(true); }
    void hideAllSlots() { setSlotsVisible(false); }
    /// Leaves only the first slot's button.
    void hideSlotsForGuideBuild();

    bool getIsPreview() const { return isPreview; }
    void setIsPreview(bool value) { isPreview = value; }
    void showPreview() { switchPreview(true); }
    void hidePreview() { switchPreview(false); }

    // Buying a slot (BuildRoomLayerPurchase.cpp)

    /// Opens the slot's bubble; if one is open, only closes that.
    void showSlotDetail(BuildSlotData* slot);
    void hideSlotDetail();
    /// The open bubble, or null.
    SlotDetail* getCurrentSlotMenuItem() const { return currentSlotMenuItem; }
    bool currentTouchIsInSlotMenuItem(Vec2 world) const;
    void buySlotAciton(int slotID);

private:
    enum class Z { StoryPicture = 99, Button = 100, FrontButton = 101, Detail = 101, Menu = 101 };
    using Buttons = std::map<int, MenuItem*>;

    void initBG();
    BuildItemSprite* addItem(int slotID, int itemID);
    void refreshStoryPicture(Node*& picture, bool shown, const char* frame, Vec2 point, bool animate);
    float offsetThatCenters(float x, float viewWidth) const;
    Vec2 offsetForSlotAt(float x) const;
    BuildSlotData* findSlot(int slotID) const;

    void addPreviewButton(const SlotCfg& cfg);
    void addSlotButton(const SlotCfg& cfg, const BuildSlotData& slot);
    void addButton(Buttons& family, MenuItem* button, const SlotCfg& cfg, Z z);
    void jumpToAffordableSlot();
    void setSlotsVisible(bool shown);
    void switchPreview(bool preview);
    void slotsAction(int slotID);
    void promptAction();
    void itemsAction(int slotID);
    bool canChooseItem(const BuildSlotData* slot) const;
    void chooseItem(int slotID, bool justBought);

    void placeSlotDetail(Vec2 button);
    float slotDetailX(Vec2 button) const;
    /// Hides the tutorial and stops the room's buttons until its next step. False if none runs.
    bool suspendGuide();
    void buySlot(BuildSlotData& slot, int price);

    RefPtr<RoomData> roomData;
    RoomBgLayer* roomBgLayer = nullptr;
    RoomMenu* roomMenu = nullptr;
    std::map<int, BuildItemSprite*> itemSprites;
    /// What stands in the room from the start.
    std::vector<BuildItemSprite*> fixedItems;
    Buttons slotButtons;
    Buttons previewButtons;
    SlotDetail* currentSlotMenuItem = nullptr;
    Node* catItem = nullptr;
    Node* popcornItem = nullptr;
    bool isPreview = false;
    float scaleForiPad = 1;
};

}  // namespace game
