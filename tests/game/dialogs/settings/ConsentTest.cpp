/*
 * Follows the consent dialog from its first showing to a restart of the game, along with the pages
 * it links to. The tests press buttons and then read the saved player data or the calls that
 * reached the Java side. Killing and starting the session separates what is stored from what
 * merely lasts for the run.
 */
#include "engine/core/BuildSettings.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/dialogs/settings/GDPRAlert.h"
#include "game/platform/AdManager.h"
#include "tests/game/dialogs/settings/ServiceDialogTest.h"
#include "tools/gametool/session/LevelRun.h"

namespace game {
namespace {

class Consent : public ServiceDialogTest {
protected:
    // Searches from the newest call backwards, so earlier openings do not matter. The result is
    // empty if no page was opened yet.
    std::string lastAddress() const {
        const auto& calls = session.getJavaCalls();
        const auto call =
            std::find_if(calls.rbegin(), calls.rend(), [](auto& c) { return c.method == "openInAppUrl"; });
        return call == calls.rend() ? "" : std::get<std::string>(call->arguments.at(0));
    }
    void answerTheForm(const std::string& answer) {
        AdManager::showUMPConsentOptionsAlert();
        press(answer);
    }
    /// Of the two ads pages, only the one that informs has a button that just closes it.
    bool linkLeadsToInformation() {
        open<GDPRAlert>(true);
        press("ads");
        const bool informs = count("PersonalizedAdsAlert>ok") == 1;
        press("close");
        EXPECT_EQ(shownDialog(), nullptr);
        return informs;
    }
};

TEST_F(Consent, IsSavedWithItsTime) {
    open<GDPRAlert>(false);
    press("accept");
    session.kill();
    session.start();
    EXPECT_TRUE(DataManager::sharedAppInfo()->isGDPR());
    EXPECT_NEAR(DataManager::sharedAppInfo()->getGDPRTime(), currentTime(), 2);
}

TEST_F(Consent, ALevelAsksForItIfItIsStillMissing) {
    // The callback withdraws the consent, so the level finds it missing. The back key pressed
    // later must not close the dialog, or there would be no accept button left to press.
    gametool::openLevel(session, 3, [](auto&) { DataManager::sharedAppInfo()->setIsGDPR(false); });
    session.waitFor("GameLayer>GDPRAlert");
    session.wait(1);
    session.pressBack();
    session.wait(1);
    press("accept");
    EXPECT_EQ(count("GDPRAlert"), 0);
    EXPECT_TRUE(DataManager::sharedAppInfo()->isGDPR());
}

TEST_F(Consent, TheSentenceFitsItsFieldAndLinksToBothPagesInEveryLanguage) {
    for (const Lang language : VLLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        SCOPED_TRACE(VLLanguageManager::getLanguageCode(language));
        speak(language);
        open<GDPRAlert>(false);
        for (const Node* piece : gametool::select(session.getRoot(), "LabelExt")) {
            // Every label must stay within 630 units on either side of the centre, which catches
            // translations too long for the field.
            const Rect box = piece->getWorldBoundingBox();
            EXPECT_GT(box.minX(), winCenter().x - px(630));
            EXPECT_LT(box.maxX(), winCenter().x + px(630));
        }
        for (const auto& [link, address] :
             {std::pair<std::string, std::string>{"terms", settings::kTermsUrl}, {"privacy", settings::kPrivacyUrl}}) {
            press(link);
            EXPECT_EQ(lastAddress(), address);
            session.pressBack();  // closes the host's notice
            session.wait(1);
        }
        clearScene();
    }
}

TEST_F(Consent, TheAdsPageKeepsItsKindForTheRun) {
    // Neither answer changes the page while the game runs, not even accepting after refusing. The
    // informing page appears only after the restart.
    answerTheForm("Refuse");
    EXPECT_FALSE(linkLeadsToInformation());
    answerTheForm("Accept");
    EXPECT_FALSE(linkLeadsToInformation());

    session.kill();
    session.start();
    EXPECT_TRUE(linkLeadsToInformation());
}

}  // namespace
}  // namespace game
