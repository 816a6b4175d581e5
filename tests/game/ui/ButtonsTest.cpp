/*
 * Taps plain buttons and boosters in the middle of a bare scene and checks scale, callbacks and
 * state. Each booster callback adds a word to one string, so a single comparison shows which were
 * called, how often and in what order. The player's stock decides what a booster does, and tests
 * change it while the button is on screen.
 */
#include "engine/anim/Armature.h"
#include "engine/scene/Menu.h"
#include "game/data/player/PropData.h"
#include "game/ui/Buttons.h"
#include "game/ui/PropMenuItem.h"
#include "tests/game/ui/WidgetTest.h"

namespace game {
namespace {

class Buttons : public WidgetTest {
protected:
    template <class T>
    T* offer(T* button) {
        // In the centre, so that a tap on winCenter() hits whichever button is on offer.
        return scene()->addChild(make<Menu>())->addChildAt(button, winCenter());
    }
    PropMenuItem* offerBooster(BoostID id) {
        auto* item = offer(make<PropMenuItem>(id));
        item->lockedCallback = [this] { heard += "locked "; };
        item->buyCallback = [this] { heard += "buy "; };
        item->selectedCallback = [this] { heard += "on "; };
        item->unselectedCallback = [this] { heard += "off "; };
        return item;
    }
    /// What the booster's owner hears of two taps.
    std::string tapTwice() {
        // Cleared first, so the result covers these two taps alone.
        heard.clear();
        for (int tap = 0; tap < 2; ++tap) {
            session.tap(winCenter());
            session.wait(1.5);
        }
        return heard;
    }
    static Node* face() {
        auto* box = make<Node>();
        box->setContentSize({100, 100});
        return box;
    }

    std::string heard;
};

TEST_F(Buttons, ATapCallsBackAtTheRestingScale) {
    float scaleWhenCalled = 0;
    auto* button = offer(makeButton(
        "ok", face(), [&](Node* sender) { scaleWhenCalled = sender->getScale(); }, true));
    button->setRestingScale(1.2f);
    EXPECT_TRUE(button->hasAction(ScaleMenuItem::ActionTag::Idle));
    session.drag(winCenter(), winCenter(), 1);
    // The callback must find the button back at 1.2, not at the smaller scale of a press.
    EXPECT_EQ(scaleWhenCalled, 1.2f);
    EXPECT_EQ(button->getActionCount(), 0);
}

TEST_F(Buttons, OneDisabledUnderTheFingerComesBackUp) {
    // The callback fails the test, so activate() on the disabled button below must not reach it.
    auto* button = offer(makeButton("ok", face(), [] { FAIL(); }));
    button->selected();
    session.wait(0.5);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    button->setEnabled(false);
    // Letting go must restore the size even though the button was disabled while pressed.
    button->unselected();
    button->activate();
    session.wait(0.5);
    EXPECT_EQ(button->getScale(), 1);
}

TEST_F(Buttons, ABoostersStateDecidesWhatATapDoes) {
    PropData* stock = user()->getPropData(BoostID::SuperCake);
    PropMenuItem* item = offerBooster(BoostID::SuperCake);
    EXPECT_EQ(tapTwice(), "locked locked ");
    stock->unlockWithoutAdd();
    EXPECT_EQ(tapTwice(), "buy buy ");
    item->setToGuide(true);
    // In a guide the booster can be chosen and released although none is in stock.
    EXPECT_EQ(tapTwice(), "on off ");
    item->setToGuide(false);
    stock->addNumber(1);
    item->setUnselectAble(false);
    // The second tap is silent because the booster may not be released by hand.
    EXPECT_EQ(tapTwice(), "on ");
    EXPECT_TRUE(item->getChildren<Armature>().empty()) << "the burst of a selection must not stay";
    // Released from code before the next state, since a tap could not do it.
    item->unselect();
    stock->rewardUnlimit(60);
    EXPECT_EQ(tapTwice(), "");
}

TEST_F(Buttons, AHammerIsOnlyReportedAndNeverChosen) {
    user()->getPropData(BoostID::Hammer)->unlock();
    const PropMenuItem* item = offerBooster(BoostID::Hammer);
    // Two reports of "on" and no "off": the hammer does not stay chosen, so a second tap is a new
    // choice.
    EXPECT_EQ(tapTwice(), "on on ");
    EXPECT_FALSE(item->getIsSelected());
}

TEST_F(Buttons, AnUnlimitedBoostersClockRunsOutByItself) {
    PropData* stock = user()->getPropData(BoostID::SuperCake);
    stock->unlock();
    // After half a second 6000.5 are left, shown as 100:00, so the minutes run past 59 without
    // hours.
    stock->rewardUnlimit(6001);
    offerBooster(BoostID::SuperCake);
    session.wait(0.5);
    const Node* clock = session.find("100:00");
    ASSERT_NE(clock, nullptr);
    session.skipTime(6001);
    session.wait(0.1);
    // The clock node is kept and hidden, so the pointer found earlier can still be asked.
    EXPECT_FALSE(clock->isVisibleInTree());
}

}  // namespace
}  // namespace game
