/*
 * Checks what dialogs have in common: closing, stacking, blocking the menu for a video and hearing
 * purchases, and then the coin and life counters. A small Dialog with every option on stands for
 * the real ones and counts what it is told. Tests show it in a bare scene or push one over
 * another, and wait out the animations before they look.
 */
#include "game/platform/AdManager.h"
#include "game/platform/IAPManager.h"
#include "game/ui/AlertBase.h"
#include "game/ui/MainCounters.h"
#include "tests/game/ui/WidgetTest.h"

namespace game {
namespace {

class Dialog : public AlertBase {
public:
    bool init() {
        // Set before the base runs its init, so that they hold while it builds the dialog.
        showCoinItem = showLiveItem = listenVideoAds = listenPurchases = true;
        return AlertBase::init();
    }
    Node* getBGNode() override { return makePanel(); }
    void videoAdsDidCompleted(VLEvent*) override {
        // watchVideo blocks the menu, so a dialog has to free it once the video has ended.
        enableMenuForVideoAd();
        ++videos;
    }
    // Adds one only for a real transaction; a null one would leave the count as it was.
    void showBuySuccess(IAPTransaction* transaction) override { purchases += transaction != nullptr; }

    using AlertBase::watchVideo;
    int videos = 0;
    int purchases = 0;
};

class Dialogs : public WidgetTest {
protected:
    // The returned reference keeps the dialog alive after it closes, so tests can still ask for
    // its parent and its counts.
    RefPtr<Dialog> show() {
        RefPtr dialog(make<Dialog>());
        dialog->showInNode(scene());
        session.wait(0.6);
        return dialog;
    }
    RefPtr<Dialog> pushOver(Dialog* below) {
        RefPtr dialog(make<Dialog>());
        below->pushAlert(dialog);
        session.wait(0.6);
        return dialog;
    }
    static void pressBack() {
        KeyEvent key{KeyCode::Back};
        AlertBase::forwardKey(scene(), key);
    }
};

TEST_F(Dialogs, OnlyAStillTapOutsideCloses) {
    const Vec2 outside(100, 40);
    // A finger may move 4 units and still close the dialog, but not 6. A touch that begins on the
    // panel does not close it even if it ends outside.
    const struct {
        Vec2 from, to;
        bool closes;
    } cases[] = {{outside, outside + Vec2(4, 0), true},
                 {outside, outside + Vec2(6, 0), false},
                 {winCenter(), winCenter(), false},
                 {winCenter(), outside, false}};
    for (const auto& [from, to, closes] : cases) {
        const RefPtr dialog = show();
        session.drag(from, to);
        session.wait(0.5);
        // A closed dialog has lost its parent.
        EXPECT_EQ(dialog->getParent() == nullptr, closes) << from.y << " to " << to.x;
        dialog->removeFromParent();
    }
}

TEST_F(Dialogs, TheBackKeyWaitsForTheEntrance) {
    make<Dialog>()->showInNode(scene());
    // No time has passed since the dialog was shown, so this press must be ignored.
    pressBack();
    session.wait(1);
    ASSERT_NE(AlertBase::shownIn(scene()), nullptr);
    pressBack();
    session.wait(0.3);
    EXPECT_EQ(AlertBase::shownIn(scene()), nullptr);
}

TEST_F(Dialogs, StackInTheDirectionOfReading) {
    for (const Lang language : {Lang::English, Lang::Arabic}) {
        speak(language);
        const RefPtr first = show();
        const RefPtr second = pushOver(first);
        // The sign turns with the language: the lower dialog moves to where reading starts, left
        // of the centre in English and right of it in Arabic.
        EXPECT_LT(readingSign() * (first->getContainerNode()->getPositionX() - winCenter().x), 0);
        EXPECT_NEAR(readingSign() * (first->getLiveMenuItemPos().x - first->getCoinMenuItemPos().x), px(550), 0.01);

        // The third dialog takes the second away with it, so only the first remains, back in the
        // centre and with its menu working.
        pushOver(second)->popToGrandParentAlert();
        session.wait(0.6);
        EXPECT_EQ(scene()->getChildren<AlertBase>(), std::vector<AlertBase*>{first});
        EXPECT_NEAR(first->getContainerNode()->getPositionX(), winCenter().x, 0.01);
        EXPECT_TRUE(first->getAlertMenu()->isEnabled());
        first->removeFromParent();
    }
}

TEST_F(Dialogs, OneThatPoppedAwayReturnsAtFullSize) {
    const RefPtr first = show();
    first->pushAlert(make<Dialog>(), Dialog::Animation::Pop, Dialog::Animation::Pop);
    session.wait(0.6);
    pressBack();
    session.wait(0.6);
    EXPECT_EQ(AlertBase::shownIn(scene()), first.get());
    // Popping away changes the scale, which must be exactly 1 again once the dialog is back.
    EXPECT_EQ(first->getContainerNode()->getScale(), 1);
}

TEST_F(Dialogs, ASecondInitAddsNothing) {
    auto* dialog = make<Dialog>();
    const int children = dialog->getChildCount();
    // make has already initialised the dialog, so this is the second call.
    dialog->init();
    EXPECT_EQ(dialog->getChildCount(), children);
}

TEST_F(Dialogs, AVideoBlocksTheMenuUntilItAnswersOrForFiveSeconds) {
    const RefPtr dialog = show();
    AdManager::prepareAdVideo();
    session.wait(1);
    ASSERT_TRUE(dialog->watchVideo());
    EXPECT_FALSE(dialog->getAlertMenu()->isEnabled());
    EXPECT_TRUE(session.waitUntil([&] { return dialog->videos == 1; }));
    EXPECT_TRUE(dialog->getAlertMenu()->isEnabled());

    session.wait(2);
    // Without an answer only the time limit can free the menu: still blocked after 4.8 seconds,
    // free after 4.8 + 0.4 = 5.2.
    session.getAnswers().video = host::Answers::Video::Silent;
    ASSERT_TRUE(dialog->watchVideo());
    session.wait(4.8);
    EXPECT_FALSE(dialog->getAlertMenu()->isEnabled());
    session.wait(0.4);
    EXPECT_TRUE(dialog->getAlertMenu()->isEnabled());
}

TEST_F(Dialogs, OnlyTheOneOnStageHearsAPurchase) {
    const RefPtr below = show();
    const RefPtr above = pushOver(below);
    session.getAnswers().purchase = host::Answers::Purchase::Confirm;
    IAPManager* store = IAPManager::sharedInstance();
    store->purchaseProduct(store->getAllProducts().front(), nullptr);
    session.wait(2);
    // Brings the lower dialog back on stage, where it must not hear of the purchase afterwards.
    above->closeAction();
    session.wait(1);
    EXPECT_EQ(above->purchases, 1);
    EXPECT_EQ(below->purchases, 0);
}

using Counters = WidgetTest;

TEST_F(Counters, CoinsCountToTheBalanceAndWaitWhileItIsFrozen) {
    const Label* number = stage(make<MainCoinItem>())->getChildren<Label>().front();
    const int before = user()->getCoin();
    // The frozen value is stored before the switch, so the counter has the right number from the
    // start.
    user()->setTempShowCoin(before);
    user()->setIsShowTemp(true);
    user()->addCoin(1000);
    session.wait(1);
    EXPECT_EQ(std::stoi(number->getString()), before);

    user()->setIsShowTemp(false);
    session.wait(1);
    // A second after the release about 635 of the 1000 coins are counted; after three the sum is
    // exact.
    EXPECT_NEAR(std::stoi(number->getString()), before + 635, 10);
    session.wait(2);
    EXPECT_EQ(std::stoi(number->getString()), before + 1000);
}

TEST_F(Counters, LivesShowFullOrTheRightClock) {
    stage(make<MainLiveItem>());
    EXPECT_TRUE(session.find("Full"));
    user()->useLife();
    user()->resetLifeCoolTime();
    session.wait(60.5);
    // 30 minutes less 60.5 seconds leave 28:59.5, shown without the fraction.
    EXPECT_TRUE(session.find("28:59"));
    EXPECT_FALSE(session.find("Full"));
    user()->rewardUnlimitedLivesTime(7200);
    session.wait(0.5);
    // The clock of unlimited lives takes over: 7200 less 0.5 seconds, again cut to whole ones.
    EXPECT_TRUE(session.find("01:59:59"));
}

}  // namespace
}  // namespace game
