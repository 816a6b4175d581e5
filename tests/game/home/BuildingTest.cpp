/*
 * Buys and furnishes the slots of a room through the home screen and checks prices, the detail
 * bubble, the strip of items and what outlasts a restart. The first fixture plays this through
 * with taps, while BuildingOnScreen repeats its measurements for five screen sizes and goes
 * through all rooms to see that items and buttons stay in view. Some tests change the loaded
 * configuration, which has to happen before the open() or the refresh that reads it.
 */
#include <algorithm>

#include "engine/core/Text.h"
#include "game/config/CfgValue.h"
#include "game/config/ConfigConstants.h"
#include "game/home/room/BuildItemSprite.h"
#include "game/home/room/ChooseItemsLayer.h"
#include "game/home/room/SlotDetail.h"
#include "game/ui/Layout.h"
#include "tests/game/home/HomeFixture.h"
#include "tools/gametool/session/Selector.h"

namespace game {
namespace {

using gametool::tapSlot;

class Building : public HomeScreenTest {
protected:
    /// The items of the strip, from the left.
    std::vector<int> listedItems() {
        // The buttons are named item1, item2 and so on by position, and their tag is the item's
        // ID. The loop ends at the first name not found, so without a strip the list is empty.
        std::vector<int> items;
        while (Node* button = session.find("item" + std::to_string(items.size() + 1)))
            items.push_back(button->getTag());
        return items;
    }
    void reopenInPreview(int slotID) {
        ASSERT_TRUE(becomesIdle());
        // Tapped only when the preview is off, so the helper can be called again while it is on.
        if (!view().getIsPreview()) session.tap("preview");
        session.wait(1);
        tapSlot(session, slotID);
        session.wait(0.5);
    }
    static void addItem(int slotID, VLDictionary* record) {
        const auto item = makeOwned<BuildItemCfg>(record);
        // Replaces an item with the same ID or adds a new one, in the configuration that the game
        // itself reads.
        const_cast<CfgMap<int, BuildItemCfg>&>(slotCfg(slotID).getAllBuildItem())[item->getBuildItemID()] = item;
    }
};

TEST_F(Building, ASlotSellsForExactlyItsPriceAndNoLess) {
    const int price = slotCfg(2).getUnlockSilver();
    // Leaves the player one short of the price. With 100 silver and a price of 30 it spends 71 and
    // leaves 29.
    user().useSilver(user().getSilver() - price + 1);
    open();
    buy(2);
    EXPECT_TRUE(shows("NotEnoughSilverAlert"));
    EXPECT_FALSE(slot(2).getBuyed());

    session.pressBack();
    ASSERT_TRUE(becomesIdle());
    // Now the silver is exactly the price, so the purchase must go through and leave 0.
    user().addSilver(1);
    buy(2);
    EXPECT_TRUE(slot(2).getBuyed());
    EXPECT_EQ(user().getSilver(), 0);
}

TEST_F(Building, TheBubbleStaysForItsOwnButtonAndClosesForAnythingElse) {
    open();
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"tap", [&] { session.tap(winSize().at(0.5f, 0.8f)); }},
        {"drag", [&] { session.drag(winSize().at(0.5f, 0.8f), winSize().at(0.4f, 0.8f)); }},
        {"back", [&] { session.pressBack(); }},
    };
    for (const auto& [name, close] : closers) {
        tapSlot(session, 3);
        // The second tap on the same button must neither close the bubble nor make it vanish for
        // good.
        tapSlot(session, 3);
        ASSERT_TRUE(view().getCurrentSlotMenuItem()) << name;
        close();
        session.wait(1);
        EXPECT_FALSE(shows("SlotDetail") || shows("ExitAlert")) << name;
    }

    tapSlot(session, 3);
    tapSlot(session, 2);
    EXPECT_EQ(view().getCurrentSlotMenuItem()->getSlotID(), 2);
}

TEST_F(Building, TheBubbleKeepsInsideTheRoomAndUnderTheTopBar) {
    struct Case {
        Vec2 button, bubble;
    };
    // Normally the bubble sits 262 above its button. A button near the top gets it 262 below, as
    // 3200 gives 2938. Near the sides it is pushed inwards, from 100 to 310 and from 3950 to 3710.
    // In the last case it keeps its place above but moves further in, to 660.
    const Case cases[] = {{{2000, 2000}, {2000, 2262}},
                          {{2000, 3200}, {2000, 2938}},
                          {{100, 1500}, {310, 1762}},
                          {{3950, 1500}, {3710, 1762}},
                          {{100, 3000}, {660, 3262}}};
    open();
    for (const auto& [button, bubble] : cases) {
        slotCfg(2).setPos(button);
        // The old bubble has to go and the buttons have to be laid out anew first, because the
        // bubble is placed by its button.
        view().hideSlotDetail();
        view().refreshSlots(false);
        view().showSlotDetail(&slot(2));
        EXPECT_LT(view().getCurrentSlotMenuItem()->getPosition().distance(px(bubble)), 0.1f)
            << button.x << "," << button.y;
    }
}

TEST_F(Building, AFirstChoiceCannotBeGivenUpAndOutlastsAKill) {
    open();
    buy(2);
    // After a purchase neither the back key nor a tap beside the strip may close it, since the
    // slot would be paid for but empty.
    session.pressBack();
    session.tap(winCenter());
    session.wait(1);
    EXPECT_TRUE(home->getIsChooseItemLayerShow());
    // Read after the purchase, so the comparison at the end shows that the restart does not charge
    // for the slot again.
    const int silver = user().getSilver();

    // Ends the game between the purchase and the confirmation. Afterwards a tap on the slot has to
    // lead straight back to the choice.
    session.kill();
    session.launch();
    home = gametool::waitForHome(session);
    tapSlot(session, 2);
    session.tap("confirm");
    EXPECT_TRUE(slot(2).isFurnished());
    EXPECT_EQ(user().getSilver(), silver);
    EXPECT_TRUE(becomesIdle());
}

TEST_F(Building, ALaterChoiceCanBeGivenUpAndLeavesOneStrip) {
    open();
    // The two ways to leave without confirming. Both must bring back item 6 and take away the
    // highlight of the item tried on.
    const std::function<void()> waysOut[] = {[&] { session.pressBack(); }, [&] { session.tap(winCenter()); }};
    for (const auto& leave : waysOut) {
        reopenInPreview(1);
        session.tap("item2");
        EXPECT_TRUE(view().getBuildItemSprite(1)->getHighLight());
        leave();
        EXPECT_EQ(slot(1).getCurrentItemID(), 6);
        EXPECT_FALSE(view().getBuildItemSprite(1)->getHighLight());
    }
    reopenInPreview(1);
    session.tap("item3");
    session.tap("confirm");
    EXPECT_EQ(view().getBuildItemSprite(1)->getItemID(), 8);
    EXPECT_TRUE(becomesIdle());
    // The strip was opened three times, and the earlier ones must not pile up under the home.
    EXPECT_EQ(home->getChildren<ChooseItemsLayer>().size(), 1u);
}

TEST_F(Building, ARewardItemIsListedOnlyOnceItIsWonAndBeforeThoseOnSale) {
    // Item 24 can only be had as a reward, so it is missing from the first list.
    addItem(2, CfgWriter().number("ID", 24).number("get", BuildItemGetType::Reward).flag("single", true).done());
    open();
    buy(2);
    EXPECT_EQ(listedItems(), (std::vector{21, 22, 23}));
    session.tap("confirm");

    // The queue entry names room 1, slot 2 and item 24. Opening the strip moves the item into the
    // slot as a free one and empties the queue; it is then listed ahead of item 23, which has to
    // be bought.
    user().getSendingBuildItems().emplace_back(make<SendingBuildItemData>(1, 2, 24));
    reopenInPreview(2);
    EXPECT_EQ(listedItems(), (std::vector{21, 22, 24, 23}));
    EXPECT_TRUE(user().getSendingBuildItems().empty());
    EXPECT_EQ(slot(2).getCurrentItemGetType(24), BuildItemGetType::Free);
}

TEST_F(Building, ShadowPiecesComeAndGoWithTheirItem) {
    CfgWriter pieces;
    for (const int id : {1, 2}) pieces.record(CfgWriter::key(id), CfgWriter().number("ID", id).done());
    // Takes the place of item 6 in slot 1 with a version that has two shadow pieces.
    addItem(1, CfgWriter().number("ID", 6).flag("single", true).record("shadows", pieces.done()).done());
    open();
    const auto shownPieces = [&] { return gametool::select(home, "BuildItemShadowSprite").size(); };
    EXPECT_EQ(shownPieces(), 2u);

    // Item 7 has no shadow pieces, so those of item 6 have to leave with it.
    view().refreshOneItemTemp(1, 7);
    EXPECT_EQ(shownPieces(), 0u);
    view().refreshOneItemTemp(1, 6);
    // A full refresh on top of the change must not add the pieces a second time.
    view().refreshItems();
    EXPECT_EQ(shownPieces(), 2u);

    BuildItemSprite* item = view().getBuildItemSprite(1);
    // Measured before the fall, as the place to which the item has to return.
    const Rect place = item->getBoundingBox();
    item->fall();
    // The shadows lie on the floor, so they are hidden while the item is in the air.
    EXPECT_EQ(shownPieces(), 0u);
    session.wait(1);
    EXPECT_EQ(shownPieces(), 2u);
    EXPECT_LT(item->getBoundingBox().center().distance(place.center()), 0.01f);
}

TEST_F(Building, ASlotWithAStoryFurnishesItselfAndTellsIt) {
    // The loop after this claims the bonuses that the seven slots have earned. Otherwise the bonus
    // box would open with the home and get in the way of the purchase.
    gametool::furnishSlots(gametool::moveIntoRoom(3), 7);
    while (room().currentBonusSlotCanClaim()) room().claimCurrentBonus();
    open();
    buy(8);
    // Furnished right after the purchase, with no item to choose or confirm.
    EXPECT_TRUE(slot(8).isFurnished());
    gametool::readStory(session);
    EXPECT_TRUE(becomesIdle());
}

TEST_F(Building, TheLastRoomEndsWithNoRoomToEnter) {
    const int slotCount = static_cast<int>(gametool::moveIntoRoom(26).getRoomCfg()->getAllSlots().size());
    // All slots but one are furnished in advance, so that the last one is built on the screen and
    // completes the room.
    gametool::furnishSlots(room(), slotCount - 1);
    while (room().currentBonusSlotCanClaim()) room().claimCurrentBonus();
    open();
    gametool::buildNextSlot(session);
    EXPECT_TRUE(shows("UnlockNewRoomAlert"));
    EXPECT_FALSE(shows("enter"));
    // Completing the last room must not create a record for a room that does not exist.
    EXPECT_EQ(user().getRoomData(27), nullptr);
}

/// The layouts of the room differ by screen: the tall ones show more of it above and below, the squat ones show it
/// smaller.
class BuildingOnScreen : public HomeScreenTest, public ::testing::WithParamInterface<Size> {
protected:
    BuildingOnScreen() : HomeScreenTest({.frame = GetParam()}) {}

    /// Whether neither of two slots has to be furnished before the other opens, so that both can wait at once.
    static bool canWaitTogether(const RoomCfg& room, int a, int b) {
        // Follows the chain of required slots back from slotID and looks for the other one on the
        // way. If 3 requires 2 and 2 requires 1, then 1 is earlier than 3. The chain ends at a
        // requirement of 0 or at a slot that is not found.
        const auto isEarlier = [&](int earlier, int slotID) {
            for (const SlotCfg* slot = findCfg(room.getAllSlots(), slotID); slot && slot->getPreSlotID() != 0;
                 slot = findCfg(room.getAllSlots(), slot->getPreSlotID())) {
                if (slot->getPreSlotID() == earlier) return true;
            }
            return false;
        };
        return a != b && !isEarlier(a, b) && !isEarlier(b, a);
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, BuildingOnScreen,
                         ::testing::Values(Size(720, 1280), Size(1080, 1920), Size(1080, 2340), Size(1536, 2048),
                                           Size(768, 1024)),
                         [](const auto& screen) {
                             // Names the cases like 720x1280, since googletest allows only
                             // letters, digits and underscores there.
                             return format("%dx%d", static_cast<int>(screen.param.width),
                                           static_cast<int>(screen.param.height));
                         });

// The room is centred on the slot's button while its items are tried on.
TEST_P(BuildingOnScreen, EveryItemTriedOnIsInViewAboveTheStrip) {
    open();
    const float width = winSize().width;
    float stripTop = 0;
    for (int roomID = 1; roomID <= kGameTotalRoomNum; ++roomID) {
        RoomData& room = gametool::moveIntoRoom(roomID);
        const RefPtr<ChooseItemsLayer> strip(make<ChooseItemsLayer>(&room, 1, false));
        strip->setPosition({});
        // Measured once, for the first room, and then used as the lower limit for all rooms.
        if (roomID == 1) stripTop = gametool::select(strip.get(), "item1").at(0)->getWorldBoundingBox().maxY();
        const RefPtr<BuildRoomLayer> roomView(make<BuildRoomLayer>(&room));
        // The squat screens show the room smaller and lower, which leaves the front of the floor under the strip.
        const bool roomIsFullSize = roomView->getscaleForiPad() == 1;
        for (const auto& [slotID, slot] : room.getRoomCfg()->getAllSlots()) {
            // Walls and floors fill the room.
            if (!slot->getFinishFall()) continue;
            // A bare node at the slot's place is enough to centre the room on. This has to happen
            // before the items are measured, as their world boxes depend on where the room stands.
            const RefPtr<Node> button(make<Node>());
            button->setPosition(slot->getSlotPos(roomView->getRoomMenu()));
            roomView->autoLocateToSlotButton(button.get(), false);
            for (const auto& [itemID, item] : slot->getAllBuildItem()) {
                // Puts the item into the view only, so the room's record is not what decides which
                // item is measured.
                roomView->refreshOneItemTemp(slotID, itemID);
                const Rect box = roomView->getBuildItemSprite(slotID)->getWorldBoundingBox();
                const std::string where =
                    format("room %d, %s, item %d", roomID, slot->getNameTextKey().c_str(), itemID);
                if (roomIsFullSize) {
                    EXPECT_GE(box.minY(), stripTop) << where << " lies " << stripTop - box.minY() << " too low";
                }
                // Only the middle has to be below the upper edge, so a tall item may be cut off at
                // the top by up to half of its height.
                EXPECT_LE(box.midY(), winSize().height) << where;
                if (box.size.width <= width) {
                    EXPECT_GE(box.minX(), -1) << where << " is cut off at the left";
                    EXPECT_LE(box.maxX(), width + 1) << where << " is cut off at the right";
                } else {
                    // It fills the screen, about its middle.
                    EXPECT_LE(box.minX(), 1) << where;
                    EXPECT_GE(box.maxX(), width - 1) << where;
                    // An item wider than the screen cannot fit, so it has to reach both edges and
                    // be roughly centred. On a width of 720 its middle may be 90 off.
                    EXPECT_LE(std::abs(box.midX() - width / 2), width / 8) << where << " is off the middle";
                }
            }
        }
    }
    // Makes sure that the strip was really measured. With a top of 0 the check against it would
    // hardly reject anything.
    EXPECT_GT(stripTop, px(400));
}

TEST_P(BuildingOnScreen, NoButtonIsHiddenByAnotherOrByTheBubbleOfASlotThatCanWaitBesideIt) {
    for (int roomID = 1; roomID <= kGameTotalRoomNum; ++roomID) {
        RoomData& room = gametool::moveIntoRoom(roomID);
        const RoomCfg& cfg = *room.getRoomCfg();
        for (const auto& [slotID, slot] : cfg.getAllSlots())
            room.getAllSlots()[slotID] = make<BuildSlotData>(roomID, slotID);
        open();
        view().refreshSlots(false);
        for (const auto& [slotID, slot] : room.getAllSlots()) {
            view().hideSlotDetail();
            view().showSlotDetail(slot.get());
            const SlotDetail* bubble = view().getCurrentSlotMenuItem();
            ASSERT_TRUE(bubble) << "room " << roomID << ", slot " << slotID;
            // The arrow is found as the last child of the bubble, so a child added after it would
            // be measured in its place.
            const Rect card = bubble->getWorldBoundingBox(),
                       arrow = bubble->getChildren().back()->getWorldBoundingBox();
            for (const auto& [otherID, other] : cfg.getAllSlots()) {
                // Slots of which one requires the other are not on offer together, so their
                // buttons may overlap. This also skips the slot itself.
                if (!canWaitTogether(cfg, slotID, otherID)) continue;
                const Node* button = view().getSlotButton(otherID);
                const Vec2 middle = button->getWorldPosition();
                // The disc is a little smaller than its picture.
                const float radius = button->getWorldBoundingBox().size.width * 0.44f;
                const auto reaches = [&](const Rect& box) {
                    // The point of the box nearest to the middle of the disc; inside the box that
                    // is the middle itself, at distance 0. For a middle at (0,0) and a box from
                    // (3,4) to (9,8) it is (3,4), 5 away, so a radius of 6 reaches the box and one
                    // of 5 does not.
                    const Vec2 nearest(std::clamp(middle.x, box.minX(), box.maxX()),
                                       std::clamp(middle.y, box.minY(), box.maxY()));
                    return nearest.distance(middle) < radius;
                };
                const std::string pair =
                    format("room %d: %s and %s", roomID, slot->getBuildSlotCfg()->getNameTextKey().c_str(),
                           other->getNameTextKey().c_str());
                EXPECT_FALSE(reaches(card) || reaches(arrow)) << pair;
                // Two discs of the same radius stay apart when their middles are at least two
                // radii from each other.
                EXPECT_GE(middle.distance(view().getSlotButton(slotID)->getWorldPosition()), 2 * radius) << pair;
            }
        }
    }
}

}  // namespace
}  // namespace game
