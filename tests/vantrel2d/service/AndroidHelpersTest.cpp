#include <thread>

#include "tests/vantrel2d/service/ServiceTest.h"
#include "vantrel2d/service/HostCalls.h"
#include "vantrel2d/service/VLAppHelper.h"
#include "vantrel2d/service/VLDeviceHelper.h"
#include "vantrel2d/service/VLFileHelper.h"
#include "vantrel2d/service/VLSystemAlert.h"

namespace vantrel2d {
namespace {

struct AndroidHelpers : ServiceTest {
    // Returns a weak pointer, which becomes null once nobody keeps the alert, so the tests can see
    // when it is released.
    WeakPtr<VLSystemAlert> showAlert() {
        auto* alert = make<VLSystemAlert>("Title", "Message");
        for (const char* title : {"No", "Yes"}) {
            alert->addButton(
                title, [this](VLSystemAlert*, VLSystemAlertButton* button) { chosen.push_back(button->getTitle()); });
        }
        alert->show();
        return alert;
    }

    Lines chosen;
};

TEST_F(AndroidHelpers, AlertIsAnsweredOnceOnTheMainThread) {
    // Even an empty answer lets the call succeed; without one the alert cannot be shown.
    java.answers["showAlert"] = {};
    const auto first = showAlert();
    showAlert();
    step();
    // Ids count from 0, so the second alert has id 1.
    EXPECT_EQ(java.calls["showAlert"].at(1),
              (std::vector<JavaValue>{1, std::string("Title"), std::string("Message"), Lines{"No", "Yes"}}));

    std::thread([] {
        // Alert 0 is answered with "Yes", and its second answer comes too late. Alert 1 has no
        // button 5, but that answer still uses it up, so the valid one after it does nothing.
        // There is no alert 9.
        for (const auto& [alert, button] : {std::pair(0, 1), {0, 0}, {1, 5}, {1, 0}, {9, 0}}) {
            hostcalls::alertCallback(alert, button);
        }
    }).join();
    // The thread has ended, yet no button's callback has run: that waits for the next step on the
    // main thread.
    EXPECT_TRUE(chosen.empty());
    step();
    EXPECT_EQ(chosen, Lines{"Yes"});
    EXPECT_EQ(first.get(), nullptr);
}

TEST_F(AndroidHelpers, AlertThatCannotBeShownIsNotKeptAndUsesNoId) {
    const auto unseen = showAlert();
    step();
    EXPECT_EQ(unseen.get(), nullptr);
    java.answers["showAlert"] = {};
    showAlert();
    // The failed alert did not take id 0, so the next one gets it.
    EXPECT_EQ(java.calls["showAlert"].back().at(0), JavaValue(0));
}

TEST_F(AndroidHelpers, ExitIsAskedForOnceAndEndsTheLoopWhenJavaAgrees) {
    // The second request is dropped while the first is pending, and the loop goes on until the
    // host confirms.
    VLAppHelper::exitGame();
    VLAppHelper::exitGame();
    EXPECT_EQ(java.calls["exitGame"].size(), 1u);
    EXPECT_FALSE(director().isQuitRequested());
    hostcalls::exitGame();
    step();
    EXPECT_TRUE(director().isQuitRequested());
}

TEST_F(AndroidHelpers, SdkLevelIsKeptOnceItIsNotNegative) {
    // The answer -1 is passed on but asked for again. After 0 the value is kept, so 33 is never
    // seen.
    for (const auto& [answer, expected] : {std::pair(-1, -1), {0, 0}, {33, 0}}) {
        java.answers["getSDKVersion"] = answer;
        EXPECT_EQ(VLDeviceHelper::getSDKVersion(), expected);
    }
}

TEST_F(AndroidHelpers, MissingInsetsLeaveTheWholeScreenSafe) {
    java.answers["isAndroidCutoutEnabled"] = true;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(VLDeviceHelper::getAnroidSafeAreaRect(), Rect({}, winSize()));
    // The missing answer is remembered too: the second call does not ask again.
    EXPECT_EQ(java.calls["getSafeInsets"].size(), 1u);
}

TEST_F(AndroidHelpers, FailedCopyIsReportedAndLeavesTheDestination) {
    const std::string source = assets.path() + "save";
    const std::string backup = assets.path() + "backup";
    addAsset("backup", "old");
    // The source does not exist yet.
    EXPECT_FALSE(VLFileHelper::copyFile(source, backup));

    addAsset("save", "new");
    // Makes only the sync fail, late in the copying, to show that the old backup is still whole.
    files::setFailureHook(
        [](files::Operation operation, const std::string&) { return operation == files::Operation::Sync; });
    EXPECT_FALSE(VLFileHelper::copyFile(source, backup));
    EXPECT_EQ(files::read(backup), "old");

    // The hook would otherwise make the next copies fail as well.
    files::setFailureHook({});
    EXPECT_TRUE(VLFileHelper::copyFile(source, backup));
    // Copying a file onto itself succeeds and must not empty it.
    EXPECT_TRUE(VLFileHelper::copyFile(backup, backup));
    EXPECT_EQ(files::read(backup), "new");
}

}  // namespace
}  // namespace vantrel2d
