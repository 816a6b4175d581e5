#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "game/Prelude.h"

namespace game {

class BuildItemCfg;
class BuildSlotData;
class RoomData;
class SlotCfg;

/// The strip that slides up with the items of a slot. The player tries them in the room, and then confirms one or goes
/// on to obtain it.
class ChooseItemsLayer : public Layer {
public:
    std::function<void(int slotID)> confirmCallback;
    std::function<void(int slotID, int itemID)> previewCallback;
    std::function<void(int slotID, int itemID)> buyCallback;

    ChooseItemsLayer();
    ~ChooseItemsLayer() override;
    /// Starts below the screen. In the tutorial no item is chosen at first. Fails for a slot without configuration.
    bool init(RoomData* room, int slot, bool forGuide);

    /// Builds the buttons anew; a null room keeps the present one.
    void refresh(RoomData* room, int slot);
    /// Shows the confirm or the buy button, whichever fits the chosen item.
    void refreshButton();

    void show();
    void hide();
    void setEnabled(bool enabled) { itemMenu->setEnabled(enabled); }

    /// Chooses the item of a button, or without one the item that is chosen already, and has it shown in the room.
    void chooseAction(const MenuItem* sender);
    void confirmAction();
    void buyAction();

    /// Whether the slot had no item yet when the strip was made.
    bool isFirst() const { return first; }
    RoomData* getRoomData() const { return roomData; }
    int getSlotID() const { return slotID; }
    int getChosenItemID() const { return chosenItemID; }

private:
    static constexpr int kNoItem = -1;

    const SlotCfg* findSlotCfg() const;
    BuildSlotData* findSlot() const;
    bool isAvailable(int itemID) const;
    void takeRewardItems(const SlotCfg& cfg, BuildSlotData& slot);
    std::vector<const BuildItemCfg*> listItems(const SlotCfg& cfg) const;
    MenuItem* makeItemButton(const BuildItemCfg& item);
    MenuItem* addActionButton(const char* name, const char* picture, MenuCallback action);
    void didShow();
    void finishGuide(BuildSlotData& slot);
    void save() const;

    RefPtr<RoomData> roomData;
    int slotID = 1;
    int chosenItemID = kNoItem;
    Menu* itemMenu = nullptr;
    MenuItem* confirmButton = nullptr;
    MenuItem* buyButton = nullptr;

    bool isShow = false;
    /// The tutorial waits for an item to be tapped.
    bool isGuide = false;
    bool first = true;
    bool hasNewRewardItem = false;
    bool isFourItems = false;
};

}  // namespace game
