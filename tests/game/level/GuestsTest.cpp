/*
 * Plays short levels with a queue of guests and checks how their orders are counted, how places
 * pass to the next in line and which clips they show. The tests share one small board on which a
 * single swipe collects three red candies, so an order's size decides whether it is filled.
 * Opening a shop waits until the first guests have walked in, and the tests start from there. Time
 * moves through the session's waits, so each expectation belongs to the moment between two of
 * them.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/TextureCache.h"
#include "game/config/RoleCfg.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/level/GameLayer.h"
#include "game/level/GirlSprite.h"
#include "game/level/RoleSprite.h"
#include "game/level/RolesLayer.h"
#include "game/level/TargetSprite.h"
#include "tests/support/game/BoardTest.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

using enum TargetCollectType;

class Guests : public BoardTest {
protected:
    // Returns only when no guest is still on the way in, plus one second, so tests begin with
    // guests at their places and not in the middle of a walk.
    void openShop(std::vector<Guest> wanted, int moves = 20) {
        open("RR_R/____/BB_B", {}, std::move(wanted), moves);
        ASSERT_TRUE(session.waitUntil([this] { return !guests().needWaitingEnterRole(); }));
        session.wait(1);
    }
    // The red in column 3 of the top row moves to column 2, which turns RR_R into three reds in a
    // row.
    void matchReds() { swipe({0, 3}, {0, 2}); }

    RolesLayer& guests() const { return *scene().getRoleLayer(); }
    RoleSprite* guest(int index) const { return guests().getRoleSprite(index); }
    static std::string clipOf(const Node* sprite) {
        return sprite->getChildren<SkeletonAnimation>().front()->getCurrentAnimation();
    }
    /// The number in a guest's bubble, or "done" once it has become a tick.
    static std::string shownBy(const RoleSprite* sprite) {
        const TargetSprite* icon = sprite->getTargetSprite();
        // The timer's visibility decides before the label is read, so a filled order yields "done"
        // whatever number its label still holds.
        if (icon->getChildren<ProgressTimer>().front()->isVisible()) return "done";
        return icon->getChildren<VLLabelSpriteFrame>().front()->getString();
    }
};

TEST_F(Guests, TheBubbleCountsItemsWhenTheyArriveAndNotWhenTheyAreCleared) {
    openShop({{RedCandy, 10}});
    matchReds();
    // The level's own count reaches 3 as soon as the candies are cleared, while their flights are
    // still in the air. That is the one moment at which the bubble must still read 10.
    ASSERT_TRUE(session.waitUntil([this] { return collected() == 3; }));
    EXPECT_TRUE(scene().hasCollectFlights());
    EXPECT_EQ(shownBy(guest(0)), "10");

    ASSERT_TRUE(session.waitUntil([this] { return !scene().hasCollectFlights(); }));
    EXPECT_EQ(guest(0)->getRoleStatus(), RoleStatus::Celebrating);
    // Gives the celebration time to end. By then the bubble shows 10 - 3 = 7 and the guest is back
    // in its waiting clip.
    session.wait(1.5);
    EXPECT_EQ(shownBy(guest(0)), "7");
    EXPECT_EQ(clipOf(guest(0)), "Wait");
}

TEST_F(Guests, EveryKindOfFlightDeliversOneItem) {
    openShop({{Jelly, 10}});
    RoleData* role = guest(0)->getRoleData();
    const Vec2 from{200, 300};
    const std::function<void()> flights[] = {
        [&] { scene().playCollectShrubAnimation("GameElement/fish.png", from, role, 0.2f); },
        [&] { scene().playCollectIceStickAni(make<IceStickData>(), from, role, 0.2f); },
        [&] { scene().playCollectBreadAni(from, role, 0.2f); },
        [&] { scene().playCollectJamAni(role, 0.2f); },
    };
    // One guest serves all four flights, so the number carries over: 10 before the first, 9 after
    // it, and 6 after the last. Reading it straight after the start as well shows that no flight
    // counts before it arrives.
    for (int missing = 10; const auto& fly : flights) {
        fly();
        EXPECT_EQ(shownBy(guest(0)), std::to_string(missing));
        session.wait(3);
        EXPECT_EQ(shownBy(guest(0)), std::to_string(--missing));
        EXPECT_FALSE(scene().hasCollectFlights());
        // Each flight must also take its own nodes out of the effect layer, or they would pile up
        // during a level.
        EXPECT_EQ(scene().getEffectLayer()->getChildCount(), 0);
    }
}

TEST_F(Guests, AServedGuestLeavesAndTheNextTakesThatPlace) {
    // The first order wants 2 and the match brings 3, so it is overfilled and must still turn into
    // a tick. Two guests stand at once, which leaves the third and fourth waiting in line.
    openShop({{RedCandy, 2}, kPatientGuest, {BlueCandy, 9, RoleType::Rabbit}, kPatientGuest});
    EXPECT_NE(textures().find("GameLayer/GameAnimations/RabbitAni/RabbitAni.png"), nullptr)
        << "read as the level opened";
    // Holding a reference keeps the sprite alive after it has left the layer, because its parent
    // is still asked for then.
    const RefPtr first = guest(0);
    const Vec2 place = first->getPosition();
    matchReds();
    ASSERT_TRUE(session.waitUntil([&] { return first->getRoleStatus() == RoleStatus::Leaving; }));
    EXPECT_EQ(shownBy(first), "done");
    ASSERT_TRUE(session.waitUntil([&] { return !first->getParent() && !guests().needWaitingEnterRole(); }));

    // An index is a guest's position in the queue and not a place on the floor: guest 2 stands
    // where guest 0 stood, and index 0 stays empty afterwards.
    ASSERT_TRUE(guest(2));
    EXPECT_LT(guest(2)->getPosition().distance(place), 0.01f);
    EXPECT_FALSE(guest(2)->getRoleData()->getIsEntering());
    EXPECT_FALSE(guest(0));
    EXPECT_FALSE(guest(3));
    EXPECT_EQ(run().getCurrentRoleDatas().size(), 2u);
}

TEST_F(Guests, OneWhoWaitsForACheckpointHoldsUpThoseBehind) {
    // The last number of the third guest ties it to checkpoint 1, which this level never reaches.
    // The fourth has no such condition, yet must not overtake.
    openShop({{RedCandy, 2}, kPatientGuest, {BlueCandy, 9, RoleType::Rabbit, 1}, kPatientGuest});
    matchReds();
    // An absence can't be waited for, so the test gives the queue far longer than a change of
    // guests needs.
    session.wait(8);
    EXPECT_FALSE(guest(2));
    EXPECT_FALSE(guest(3));
}

TEST_F(Guests, OneServedOnTheWayInCountsAtOnceAndIsNotWaitedForAfterLeaving) {
    openShop({kPatientGuest, kPatientGuest, {BlueCandy, 9}});
    guests().roleLeave(0, 0);
    run().getAllRoles()[0]->getTargetItem()->setCurrentCollectedNum(999);
    guests().nextRole(30);
    const RefPtr late = guest(2);
    // No time has passed since this guest was called in, so it is still entering. The item then
    // skips its flight: nothing is in the air and the count is 1 at once.
    scene().playCollectAni("Target/target_15.png", {100, 100}, late->getRoleData(), 0);
    EXPECT_FALSE(scene().hasCollectFlights());
    EXPECT_EQ(late->getTargetSprite()->getShowNum(), 1);

    guests().roleLeave(2, 0);
    ASSERT_TRUE(session.waitUntil([&] { return !late->getParent(); }));
    // If a guest who left before arriving still counted as entering, everything that waits for the
    // entrances would wait for ever.
    EXPECT_FALSE(guests().needWaitingEnterRole());
}

TEST_F(Guests, AWholeFamilyIsSadFromFiveMovesOnUntilThereAreMore) {
    // Starts with 6 moves, so the one swap below brings it to 5, the first number at which guests
    // are sad.
    openShop({{Jelly, 99, RoleType::LionFamily}}, 6);
    // Joins the clips of the parent and both children, so one comparison fails if a single member
    // is out of step.
    const auto clips = [this] {
        return clipOf(guest(0)) + clipOf(guest(0)->getChildRoleAnimation1()) +
               clipOf(guest(0)->getChildRoleAnimation2());
    };
    EXPECT_FALSE(guest(0)->getDepressing());
    swap({0, 3}, {0, 2});
    session.wait(2);
    EXPECT_EQ(clips(), "Fail1Fail1Fail1");

    run().setMoves(10);
    // The new number of moves is followed by an explicit refresh. The guests then pass through
    // Fail2 before they return to Wait.
    guests().refreshRoleDepressing();
    EXPECT_EQ(clips(), "Fail2Fail2Fail2");
    session.wait(1.5);
    EXPECT_EQ(clips(), "WaitWaitWait");
}

TEST_F(Guests, FamiliesGetADrinkEachAndTakeThemAlong) {
    for (const auto& [family, members] : {std::pair{RoleType::LionFamily, 3u}, {RoleType::BearFamily, 2u}}) {
        openShop({{Jelly, 99, family}});
        // Taken while the drinks are still children of the scene. After the family has left, the
        // count must be lower by one per member, 3 for the lions and 2 for the bears.
        const int withDrinks = scene().getChildCount();
        EXPECT_EQ(guests().getChildren<RoleSprite>().size(), members);
        guests().roleLeave(0, 0);
        session.wait(4);
        EXPECT_TRUE(guests().getChildren<RoleSprite>().empty());
        EXPECT_EQ(withDrinks - scene().getChildCount(), static_cast<int>(members));
    }
}

TEST_F(Guests, EveryKindHasAllItsClipsAndReturnsToWaiting) {
    openShop({kPatientGuest});
    // Discards what was noted while the level opened, so the check at the end covers just the
    // clips played here.
    takeMissingAssets();
    for (int type = 2; type <= 12; ++type) {
        auto* cfg = make<RoleCfg>();
        cfg->setRoleType(static_cast<RoleType>(type));
        RoleSprite* sprite = guests().addChild(make<RoleSprite>(make<RoleData>(cfg)));
        const std::function<void()> gestures[] = {[=] { sprite->turn(); }, [=] { sprite->idle(); },
                                                  [=] { sprite->achieve(); }, [=] { sprite->fail(); },
                                                  [=] { sprite->failToNormal(); }};
        sprite->move();
        // Often enough for the coin flips between a guest's clips to fall both ways.
        for (int round = 0; round < 6; ++round) {
            for (const auto& gesture : gestures) {
                gesture();
                // Each gesture must lead back to waiting within 3 seconds before the next starts,
                // so a clip that never finishes fails the test with its type.
                ASSERT_TRUE(session.waitUntil([=] { return sprite->getRoleStatus() == RoleStatus::Waiting; }, 3))
                    << type;
            }
        }
        EXPECT_FALSE(sprite->getTargetBG()->isVisible()) << "it wants nothing";
        sprite->leave();
        session.wait(1.4);
        // Leaving plays the same walking clip as coming in.
        EXPECT_EQ(clipOf(sprite), "Enter_1");
    }
    EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
}

TEST_F(Guests, TheShopGirlsJoyInterruptsHerWorkButNotTheOtherWayRound) {
    openShop({kPatientGuest});
    GirlSprite* girl = guests().addChild(make<GirlSprite>(true));
    // The result tells whether the work was taken up: true while she is idle, false once she is
    // happy.
    EXPECT_TRUE(girl->busy());
    girl->happy();
    EXPECT_FALSE(girl->busy());
    EXPECT_EQ(clipOf(girl), "Happy_Juice");
    session.wait(3);
    EXPECT_EQ(girl->getGirlStatus(), GirlStatus::Waiting);
    EXPECT_EQ(clipOf(girl), "Wait_Juice");
}

}  // namespace
}  // namespace game
