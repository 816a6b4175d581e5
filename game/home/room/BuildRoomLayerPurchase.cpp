// The bubble of a slot, and buying the slot by it.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/HomeLayout.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/home/room/SlotDetail.h"
#include "game/level/GuideLayer.h"
#include "game/ui/Layout.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {

// An open bubble makes this call close it and stop there, whichever slot the bubble belongs to. A
// caller that wants to go from one slot to another must hide the old bubble first, as slotsAction
// does.
void BuildRoomLayer::showSlotDetail(BuildSlotData* slot) {
    if (!slot) return;
    if (currentSlotMenuItem) return hideSlotDetail();
    const int slotID = slot->getSlotID();
    const SlotCfg* cfg = slot->getBuildSlotCfg();
    const Node* button = getSlotButton(slotID);
    if (!cfg || !button) return;

    // The handler keeps the ID and not the slot pointer, and buySlotAciton looks the slot up again
    // when the player buys.
    currentSlotMenuItem =
        roomMenu->addChild(make<SlotDetail>(*cfg, [this, slotID] { buySlotAciton(slotID); }), Z::Detail);
    placeSlotDetail(button->getPosition());
    autoLocateToSlotButton(button, true);

    const auto resumeGuide = [this] {
        findAncestor<BuildMainLayer>()->nextGuide();
        setRoomMenuEnabled(true);
    };
    // suspendGuide runs while the sequence is being built, so in the tutorial the room menu is
    // already off when the bubble starts to grow. The last step then moves the guide on and turns
    // the menu on again.
    currentSlotMenuItem->runAction(sequence(easeSineOut(scaleTo(0.2f, 1.1f)), easeSineIn(scaleTo(0.2f, 1)),
                                            suspendGuide() ? call(resumeGuide) : nullptr));
}

void BuildRoomLayer::placeSlotDetail(Vec2 button) {
    const float underTopBar = roomMenu->toLocal({0, homeTopEdge() - px(146 + 80)}).y;
    currentSlotMenuItem->placeBy(button, slotDetailX(button), button.y + px(335) > underTopBar);
}

float BuildRoomLayer::slotDetailX(Vec2 button) const {
    const float columnWidth =
        px(350) * (VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > 0.7f ? 0.85f : 1);
    // At the room's ends the bubble cannot scroll clear of the screen's buttons, so it keeps away from them.
    const auto margin = [&](const std::function<Vec2()>& columnBottom) {
        const float bottom = columnBottom ? roomMenu->toLocal(columnBottom()).y - px(350) : px(2175);
        // That gives 310 px below the column of buttons and 660 px beside it, or 607.5 px where
        // the portrait ratio is above 0.7.
        return px(310) + (button.y > bottom ? columnWidth : 0);
    };
    // std::clamp needs a lower bound that does not exceed the upper one, so the room must be at
    // least as wide as both margins together.
    return std::clamp(button.x, margin(leftButtonAreaBottomCallback),
                      roomBgLayer->getScrollSize().width - margin(rightButtonAreaBottomCallback));
}

void BuildRoomLayer::hideSlotDetail() {
    // The member is emptied before close runs, so a second call finds no bubble and does nothing.
    if (SlotDetail* detail = std::exchange(currentSlotMenuItem, nullptr)) detail->close();
}

bool BuildRoomLayer::currentTouchIsInSlotMenuItem(Vec2 world) const {
    return currentSlotMenuItem && currentSlotMenuItem->isVisible() && currentSlotMenuItem->hitTest(world);
}

bool BuildRoomLayer::suspendGuide() {
    const auto* home = findAncestor<BuildMainLayer>();
    if (!home || !home->getIsGuide()) return false;
    home->getGuideLayer()->setVisible(false);
    setRoomMenuEnabled(false);
    return true;
}

void BuildRoomLayer::buySlotAciton(int slotID) {
    SoundManager::playButtonEffect();
    // chooseItem calls the callback without testing it, so nothing is sold while none is set.
    if (BuildSlotData* slot = findSlot(slotID); slot && chooseItemCallback) {
        const SlotCfg* cfg = slot->getBuildSlotCfg();
        if (!cfg) return;
        if (DataManager::currentUser()->getSilver() >= cfg->getUnlockSilver())
            buySlot(*slot, cfg->getUnlockSilver());
        else if (silverNotEnoughCallback)
            silverNotEnoughCallback();
    }
    hideSlotDetail();
}

void BuildRoomLayer::buySlot(BuildSlotData& slot, int price) {
    UserData* user = DataManager::currentUser();
    // The tutorial charges only once its item is confirmed, so that it can start afresh if it is cut short.
    if (!suspendGuide()) {
        // In the tutorial, ChooseItemsLayer::finishGuide does the marking and the charging
        // instead.
        slot.setBuyed(true);
        user->useSilver(price);
        user->saveRoom(roomData->getRoomID());
        DataManager::saveUserData();
    }
    chooseItem(slot.getSlotID(), true);
    // chooseItem ends by hiding the slots, so the bought one can be shown again only after it.
    if (Node* button = getSlotButton(slot.getSlotID())) button->setVisible(true);
    if (roomData->isRoomFinished()) user->getCareerData()->nextRoom();
}

}  // namespace game
