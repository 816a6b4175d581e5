// From paying for a slot to seeing its item land.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/RoomData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/Stories.h"
#include "game/home/dialogs/BuyBuildItemAlert.h"
#include "game/home/dialogs/NotEnoughSilverAlert.h"
#include "game/home/room/BuildItemSprite.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/home/room/ChooseItemsLayer.h"
#include "game/home/widgets/TopInfoNode.h"
#include "game/ui/MoveActions.h"

namespace game {
namespace {

constexpr int kSilverCount = 5;
/// The time for which a new item has the screen to itself.
constexpr float kAdmiringSeconds = 0.9f;

// Null for a missing room or a room without configuration; showChooseItem and hideChooseItem take
// null as nothing to do.
const SlotCfg* findSlotCfg(const RoomData* room, int slotID) {
    const RoomCfg* cfg = room ? room->getRoomCfg() : nullptr;
    return cfg ? findCfg(cfg->getAllSlots(), slotID) : nullptr;
}

/// Whether something may have been put on top of the slot's item, which then must not hop.
bool isCovered(RoomData& room, int slotID) {
    // Another slot counts as lying on top when its configuration names this one as its pre-slot
    // and it already has items.
    return std::ranges::any_of(room.getAllSlots(), [slotID](const auto& entry) {
        const SlotCfg* cfg = entry.second->getBuildSlotCfg();
        return cfg && cfg->getPreSlotID() == slotID && entry.second->hasItems();
    });
}

}  // namespace

void BuildMainLayer::showSilevrNotEnough() {
    if (!isAlertDisplay()) make<NotEnoughSilverAlert>(false)->showInNode(this);
}

// Opens the strip of items for a slot, in one of three ways. A strip already open is only
// refreshed for the new slot; a slot that was paid for earlier gets its strip at once; a slot just
// bought first sees the silver fly, and chooseAfterPaying shows the strip when that is over.
void BuildMainLayer::showChooseItem(RoomData* room, int slotID, bool justBought) {
    const SlotCfg* slot = findSlotCfg(room, slotID);
    if (!slot) return;
    if (isChooseItemLayerShow) {
        chooseItemLayer->refresh(room, slotID);
        if (!justBought) hideAllButton();
        return;
    }

    // This also sets isChooseItemLayerShow, so another call during the silver's flight refreshes
    // this strip instead of starting a second flight.
    makeChooseItemLayer(room, slotID);
    setButtonEnabled(false);
    if (!justBought) {
        chooseItemLayer->chooseAction(nullptr);
        chooseItemLayer->show();
        hideAllButton();
        return;
    }

    // Stays set until chooseAfterPaying clears it.
    isAnimating = true;
    // The room holds still, so that the silver lands on the slot.
    RoomBgLayer* picture = roomLayer->getRoomBgLayer();
    picture->setContentOffset(picture->getContentOffset());
    const float seconds = playSilverUseAni(slot->getSlotPos(roomLayer->getRoomMenu()));
    // The buttons leave halfway. For a distance of 400 the swoop takes 0.6 seconds and the whole
    // show 1.0, so they go at 0.5 and the strip comes at 1.0.
    runAction(after(seconds / 2, [this] { hideAllButton(); }));
    runAction(after(seconds, [this, slotID] { chooseAfterPaying(*findSlotCfg(roomData, slotID)); }));
}

// Replaces any earlier strip and ties the new one to this layer: confirming leads to
// hideChooseItem, buying to showBuyBuildItem, and a preview goes straight to the room.
void BuildMainLayer::makeChooseItemLayer(RoomData* room, int slotID) {
    removeChild(chooseItemLayer);
    chooseItemLayer = addChild(make<ChooseItemsLayer>(room, slotID, getIsGuide()), Z::Room);
    chooseItemLayer->confirmCallback = [this](int slot) { hideChooseItem(slot); };
    // The room layer is bound as it is now; this strip won't notice if the member is later set to
    // another one.
    chooseItemLayer->previewCallback = std::bind_front(&BuildRoomLayer::refreshOneItemTemp, roomLayer);
    chooseItemLayer->buyCallback = std::bind_front(&BuildMainLayer::showBuyBuildItem, this);
    isChooseItemLayerShow = true;
}

// Ends the silver's part and shows the strip. In a guide the opening chooseAction is left out. A
// slot with a story is confirmed at once, and its story is put aside for later.
void BuildMainLayer::chooseAfterPaying(const SlotCfg& slot) {
    isAnimating = false;
    if (!getIsGuide()) chooseItemLayer->chooseAction(nullptr);
    chooseItemLayer->show();
    roomLayer->hideAllSlots();
    if (slot.getScenarioID() == story::kNone) return;

    // The story says what goes here, so there is nothing to choose.
    chooseItemLayer->confirmAction();
    (roomData->currentBonusSlotCanClaim() ? scenarioAfterBonus : scenarioAfterProgress) = slot.getScenarioID();
}

// Closes the strip and, for a first choice, starts the flight to the progress bar. Slot 0 stands
// for leaving without a slot to celebrate: it is refused on a first choice and otherwise just
// closes the strip. The coin and video offer ends here too.
void BuildMainLayer::hideChooseItem(int slotID) {
    if (!isChooseItemLayerShow) return;
    const bool firstChoice = chooseItemLayer->isFirst();
    if (slotID == 0 && firstChoice) return;
    chooseItemLayer->hide();
    isChooseItemLayerShow = false;

    const auto bringButtonsBack = [this] {
        // Checked when the buttons are due, not when the wait begins. A story that has opened
        // meanwhile keeps them hidden, and removeScenario brings them back.
        if (scenarioLayer) return;
        showAllButton();
        roomLayer->refreshSlots(false);
    };
    if (firstChoice)
        runAction(after(kAdmiringSeconds, bringButtonsBack));
    else
        bringButtonsBack();
    roomLayer->refreshItems();

    const SlotCfg* slot = findSlotCfg(roomData, slotID);
    if (!slot) return;
    celebrateItem(*slot);
    const float scrollSeconds = roomLayer->autoLocateToSlotButton(slotID);
    if (!firstChoice) return;
    isAnimating = true;
    setButtonEnabled(false);
    // The place is kept in the room's own coordinates and turned into screen coordinates only
    // after the scroll. Converting it here would start the sparks where the slot was before the
    // room moved.
    const Vec2 place = slot->getSlotPos(roomLayer->getRoomMenu());
    runAction(after(scrollSeconds, [this, place] { playProgressFlyPaticle(place); }));
}

// The hop and the sparkle are set separately for a slot. A missing sprite is allowed: it skips the
// hop, and playItemFinishPaticle ignores null.
void BuildMainLayer::celebrateItem(const SlotCfg& slot) {
    BuildItemSprite* item = roomLayer->getBuildItemSprite(slot.getSlotID());
    if (item && slot.getFinishFall() && !isCovered(*roomData, slot.getSlotID())) item->fall();
    if (slot.getFinishParticle()) playItemFinishPaticle(item);
}

void BuildMainLayer::showBuyBuildItem(int slotID, int itemID) {
    // Checked before the offer is made, so that offers don't pile up on each other.
    if (isAlertDisplay()) return;
    auto* offer = make<BuyBuildItemAlert>(roomData, slotID, itemID);
    if (!offer) return;
    topInfoNode->setVisible(true);
    offer->willDismissCallback = [this] {
        if (chooseItemLayer) chooseItemLayer->refresh(nullptr, chooseItemLayer->getSlotID());
    };
    offer->showInNode(this);
}

// Goes through world coordinates, so the result holds only for the room's scroll position at the
// time of the call.
Vec2 BuildMainLayer::fromRoom(Vec2 slotPos) const { return toLocal(roomLayer->getRoomMenu()->toWorld(slotPos)); }

// Time grows with distance, but never falls below half a second: 200 gives 0.3 and is raised to
// 0.5, 1000 gives 1.5.
float BuildMainLayer::swoopSeconds(Vec2 from, Vec2 to) { return std::max(0.5f, from.distance(to) * 0.0015f); }

// The path leaves to the lower right and comes in from the upper right, gaining speed on the way.
// It takes its time from swoopSeconds, so callers can schedule what follows with the same
// function.
Action* BuildMainLayer::swoop(Vec2 from, Vec2 to) {
    return easeSineIn(bezierTo(swoopSeconds(from, to), from + px(200, -200), to + px(200, 200), to));
}

// Returns when the show may be taken as over, not when the first silver lands. The last one starts
// 0.28 seconds late, so the added 0.4 leaves 0.12 after its landing.
float BuildMainLayer::playSilverUseAni(Vec2 slotPos) {
    const Vec2 from = toLocal(topInfoNode->getSilverIconPosInWorld());
    const Vec2 to = fromRoom(slotPos);
    const float seconds = swoopSeconds(from, to);
    const auto clink = [this, to] {
        Armature* flash = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::SilverUseEffect);
        if (!addChildAt(flash, to, Z::Silver)) return;
        flash->play("SilverUseEffect", false);
        flash->runAction(sequence(delay(3), removeSelf()));
    };

    for (int i = 0; i < kSilverCount; ++i) {
        // The topmost leaves first.
        const int turn = kSilverCount - 1 - i;
        Node* silver = addChildAt(frameSprite("TopInfoNode/silver.png"), from, Z::Silver);
        // Only the first to leave carries the sound, so it is heard once and not five times.
        Action* sound = turn == 0 ? call([] { SoundManager::playEffect(SoundEffect::CoinsFly); }) : nullptr;
        silver->runAction(sequence(delay(0.07f * turn), sound, swoop(from, to), clink, removeSelf()));

        Node* trail = UIAnimationLoader::sharedInstance()->getPartcile(UIAnimationParticle::RewardStarsTail);
        // A trail that can't be made is skipped; its silver is already on its way.
        if (!addChildAt(trail, from, Z::Particles)) continue;
        trail->runAction(make<FollowNode>(silver, winCenter()));
        trail->runAction(sequence(delay(0.05f * i + seconds), removeSelf()));
    }
    return seconds + 0.4f;
}

// Spreads bursts evenly over the item, more of them the larger it is. Without an item there is no
// sound either.
void BuildMainLayer::playItemFinishPaticle(Node* item) {
    if (!item) return;
    // One column, and one more for each full half screen of width. An item 1.5 half screens wide
    // gets 2 columns, at one third and two thirds, so no burst sits on the edge.
    const int columns = static_cast<int>(item->getWidth() / winCenter().x) + 1;
    const int rows = static_cast<int>(item->getHeight() / winCenter().y) + 1;
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const Vec2 point = item->getContentSize().at(column / (columns + 1.f), row / (rows + 1.f));
            addChildAt(UIAnimationLoader::sharedInstance()->getPartcile(UIAnimationParticle::Gedeng),
                       toLocal(item->toWorld(point)) + px(0, -100), Z::Particles);
        }
    }
    SoundManager::playEffect(SoundEffect::GiftBoxOpen);
}

}  // namespace game
