/*
 * Checks who receives touches and keys, and how menus and their items react to them. Listeners and
 * items append a character per event to a string in the fixture, so a comparison covers both the
 * order of events and the absence of others. The string sits in a base that is built before the
 * engine and outlives its nodes.
 */
#include <string>

#include "engine/scene/Menu.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// Writes its letter for a "began" or a key, and the capital for the touch's end.
struct Listener : Node {
    Listener(char initial, std::string& log) : letter(initial), trace(log) {
        listenToTouches(Swallow::No);
        listenToKeys();
    }

    // The result decides whether the rest of the touch comes here: a listener that does not claim
    // gets no end and writes no capital.
    bool onTouchBegan(const Touch&) override {
        trace += letter;
        return claims;
    }
    void onTouchEnded(const Touch&) override { trace += static_cast<char>(letter - 'a' + 'A'); }
    void onTouchCancelled(const Touch&) override { trace += '#'; }
    // Here claims works the other way round: a listener with claims switched off consumes the key
    // and so ends its journey.
    void onKeyReleased(KeyEvent& event) override {
        trace += letter;
        if (!claims) event.consume();
    }

    char letter;
    std::string& trace;
    bool claims = true;
};

struct Trace {
    std::string trace;
};

class Touches : protected Trace, public EngineTest {
protected:
    Listener* listener(char letter) { return make<Listener>(letter, trace); }
};

TEST_F(Touches, GoFrontToBackUntilOneSwallows) {
    stage(listener('f'));
    stage(listener('e'))->listenToTouches(Swallow::Yes);
    Listener* parent = stage(listener('c'));
    parent->addChild(listener('d'), -1)->setVisible(false);
    Listener* indifferent = parent->addChild(listener('b'));
    indifferent->claims = false;
    indifferent->listenToTouches(Swallow::Yes);
    stage(listener('a'), 1);

    tap({1, 1});
    // Child b is in front of its parent c, and d, at order -1, is behind it; being invisible does
    // not stop d from listening. Although b is set to swallow, it claims nothing, so the touch
    // goes on to e, which keeps it from f.
    EXPECT_EQ(trace, "abcdeACDE");
    trace.clear();
    key();
    EXPECT_EQ(trace, "ab");
}

TEST_F(Touches, SkipNodesThatLeaveAndAreCancelledByAChangeOfScene) {
    stage(listener('c'));
    Listener* removedEarly = stage(listener('x'));
    Listener* removedLate = stage(listener('b'));
    stage(make<Node>())->listenToTouches([removedEarly](const Touch&) {
        removedEarly->removeFromParent();
        return false;
    });
    press({1, 1});
    removedLate->removeFromParent();
    director().replaceScene(make<Scene>(listener('y')));
    step();
    lift({1, 1});
    // The front node removes x during the "began", before its turn comes. Then b leaves the tree
    // and hears no more, c is cancelled by the change of scene, and the lift reaches nobody, not
    // even y.
    EXPECT_EQ(trace, "bc#");
}

class Menus : protected Trace, public EngineTest {
protected:
    struct Item : MenuItem {
        // The callback captures log, since the member trace is not yet initialised while the base
        // is being built. Both refer to the fixture's string.
        explicit Item(std::string& log) : MenuItem([&log] { log += '!'; }), trace(log) { setContentSize({40, 40}); }
        void selected() override { trace += '+'; }
        void unselected() override { trace += '-'; }
        std::string& trace;
    };

    static Node* face(float side) {
        auto* node = make<Node>();
        node->setContentSize({side, side});
        return node;
    }

    static constexpr Vec2 kOn{100, 100};
    static constexpr Vec2 kOff{300, 300};

    // These three are built in the order of declaration, and each one needs the one before it.
    Node* dialog = stage(make<Node>());
    Menu* menu = dialog->addChild(make<Menu>());
    Item* item = menu->addChildAt(make<Item>(trace), kOn);
};

TEST_F(Menus, ActivateTheItemThatTheFingerIsLiftedOn) {
    press(kOn);
    slide(kOff);
    slide(kOn);
    lift(kOn);
    // On lifting, the item is unselected before its callback runs. A touch that ends elsewhere or
    // began elsewhere does not activate it.
    EXPECT_EQ(trace, "+-+-!");
    trace.clear();
    drag(kOn, kOff);
    drag(kOff, kOn);
    EXPECT_EQ(trace, "+-");
}

TEST_F(Menus, RefuseTouchesWhenOffOrUnseen) {
    const std::function<void(bool)> switches[] = {
        [this](bool on) { menu->setEnabled(on); },         [this](bool on) { item->setEnabled(on); },
        [this](bool on) { item->setVisible(on); },         [this](bool on) { dialog->setVisible(on); },
        [this](bool on) { dialog->setScale(on ? 1 : 0); },
    };
    for (const auto& turn : switches) {
        turn(false);
        tap(kOn);
        // Switching on again is part of the test: it must not bring the refused tap back.
        turn(true);
    }
    EXPECT_EQ(trace, "");
}

TEST_F(Menus, SurviveBeingChangedMidTouch) {
    // Keeps the dialog, and with it the menu, and the item alive while a change takes them out of
    // the tree.
    const RefPtr<Node> held[] = {dialog, item};
    const std::function<void(bool)> changes[] = {
        [this](bool undo) { menu->setEnabled(undo); },
        [this](bool undo) { undo ? void(menu->addChild(item)) : menu->removeAllChildren(); },
        [this](bool undo) { undo ? void(stage(dialog)) : dialog->removeFromParent(); },
    };
    for (const auto& change : changes) {
        trace.clear();
        press(kOn);
        change(false);
        lift(kOn);
        change(true);
        tap(kOn);
        // The first "+-" is the press and its withdrawal by the change, after which the lift does
        // nothing. The rest is the tap once all is restored.
        EXPECT_EQ(trace, "+-+-!");
    }
}

TEST_F(Menus, AnItemMayReplaceItsFaceAndCallbackWhileItRuns) {
    auto* button = menu->addChildAt(make<MenuItemSprite>(face(20), nullptr), kOff);
    // Forty characters are too long to be stored inside the string object, so word lives on the
    // heap. The item must keep the running callback alive after setCallback(nullptr), or word
    // would be gone when it is read.
    button->setCallback([this, button, word = std::string(40, 'w')] {
        button->setNormalImage(face(60));
        button->setCallback(nullptr);
        trace = word;
    });
    press(kOff);
    EXPECT_TRUE(button->getNormalImage()->isVisible()) << "it stands in for the missing pressed face";
    lift(kOff);
    EXPECT_EQ(trace.size(), 40u);
    EXPECT_EQ(button->getContentSize(), Size(60, 60));
    // The old face must have been removed, not just covered.
    EXPECT_EQ(button->getChildCount(), 1);
}

TEST_F(Menus, ATogglesCallbackSeesItsNewState) {
    auto* off = make<MenuItemSprite>(face(20), face(20));
    auto* on = make<MenuItemSprite>(face(20), face(20));
    auto* toggle = menu->addChildAt(make<MenuItemToggle>(off, on), kOff);
    toggle->setCallback([&] { trace += std::to_string(toggle->getSelectedIndex()); });
    for (int i = 0; i < 3; ++i) tap(toggle);
    // The toggle starts at index 0, and the callback sees 1, 0, 1 because the index changes first.
    EXPECT_EQ(trace, "101");
    EXPECT_TRUE(on->isVisible() && !off->isVisible());
}

TEST_F(Menus, ALabelItemComesBackToItsScaleAfterQuickPresses) {
    auto* link = menu->addChildAt(make<MenuItemLabel>(face(20)), kOff);
    link->setScale(0.5f);
    // Each drag lasts 0.05 seconds, so presses follow closely on one another. An item that took
    // its current scale as its resting scale would drift away from 0.5.
    for (int i = 0; i < 3; ++i) drag(kOff, {400, 400}, 0.05);
    run(0.2);
    EXPECT_EQ(link->getScale(), 0.5f);
}

}  // namespace
}  // namespace engine
