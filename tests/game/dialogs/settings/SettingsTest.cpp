/*
 * Exercises the settings dialog with its switches, its language chooser and its list of other
 * games. Sounds are counted by an output put in place of the real one, and layout is judged by
 * comparing positions on screen. The list depends on sample promotions that exist before the
 * dialog opens and live until the test or loop round ends.
 */
#include <memory>

#include "engine/audio/Audio.h"
#include "game/app/SoundManager.h"
#include "game/dialogs/settings/LanguageAlert.h"
#include "game/dialogs/settings/MoreGameTableCell.h"
#include "game/dialogs/settings/SettingsAlert.h"
#include "tests/game/dialogs/settings/ServiceDialogTest.h"
#include "tools/gametool/session/SamplePromotions.h"

namespace game {
namespace {

using Settings = ServiceDialogTest;

struct CountingOutput : AudioOutput {
    // The count is above zero after the increment, so the caller is told that the effect played.
    bool playEffect(AudioId, const std::string&, bool, float) override { return ++effects; }
    int effects = 0;
};

TEST_F(Settings, TheSoundSwitchClicksOnlyWhenItComesOn) {
    open<SettingsAlert>();
    auto output = std::make_unique<CountingOutput>();
    // The reference is taken before ownership moves to the audio system. It stays valid because
    // the object itself does not move, as long as that output remains installed.
    const int& heard = output->effects;
    // Installed after the dialog has opened, so sounds from opening are not counted.
    audio().setOutput(std::move(output));

    // The first press turns sound off and must be silent; the second turns it on and is heard.
    press("sound");
    EXPECT_EQ(heard, 0);
    press("sound");
    EXPECT_EQ(heard, 1);
}

TEST_F(Settings, ClosingClicksOnceByButtonAndByATapOutside) {
    for (const bool outside : {false, true}) {
        open<SettingsAlert>();
        auto output = std::make_unique<CountingOutput>();
        const int& heard = output->effects;
        audio().setOutput(std::move(output));

        outside ? session.tap(Vec2(5, 5)) : session.tap("close");
        session.waitForNo("SettingsAlert");
        EXPECT_EQ(heard, 1) << (outside ? "outside" : "by button");
    }
}

TEST_F(Settings, TheMusicFollowsItsSwitch) {
    // Music has to be playing first, or the switch would have nothing to stop.
    SoundManager::playMapBGM();
    open<SettingsAlert>();
    press("music");
    EXPECT_FALSE(audio().isMusicPlaying());
    press("music");
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(Settings, ComesBackMirroredFromChoosingArabic) {
    open<SettingsAlert>();
    // Three order checks, one each for the tabs, the switches and the close button. A value of
    // true means the right-to-left arrangement.
    const auto isMirrored = [this] {
        return std::array{xOf("settings-tab") > xOf("games-tab"), xOf("music") > xOf("hints"),
                          xOf("close") < xOf("sound")};
    };
    EXPECT_EQ(isMirrored(), (std::array{false, false, false}));

    press("language");
    press("Ar");
    EXPECT_LT(xOf("close"), winCenter().x);
    press("close");
    EXPECT_EQ(isMirrored(), (std::array{true, true, true}));
    // One close button and one sound switch show that the dialog was rebuilt and not laid over the
    // old one.
    EXPECT_EQ(count("close"), 1);
    EXPECT_EQ(count("sound"), 1);

    press("games-tab");
    EXPECT_EQ(count("sound"), 0);
}

TEST_F(Settings, TheChooserOpensWithTheSpokenLanguageInView) {
    for (const Lang language : VLLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        SCOPED_TRACE(VLLanguageManager::getLanguageCode(language));
        speak(language);
        open<LanguageAlert>();
        ASSERT_EQ(count("chosen"), 1);
        // The current language is shown as the chosen plate and has no ordinary entry under its
        // code.
        EXPECT_EQ(count(VLLanguageManager::getLanguageCode(language)), 0);

        const Rect view = session.find("VLScrollLayer")->getWorldBoundingBox();
        const Rect plate = session.find("chosen")->getWorldBoundingBox();
        EXPECT_GE(plate.minY(), view.minY());
        EXPECT_LE(plate.maxY(), view.maxY());
        clearScene();
    }
}

TEST_F(Settings, MoreGamesScrollOnlyWhenThereAreMoreThanThree) {
    for (const int games : {0, 3, 4}) {
        SCOPED_TRACE(games);
        // A fresh session for each number keeps promotions from the previous round out of the
        // list.
        session.kill();
        session.start();
        const gametool::SamplePromotions promotions(games);
        open<SettingsAlert>();
        press("games-tab");
        auto* table = dynamic_cast<VLTableLayer*>(session.find("VLTableLayer"));
        const float before = table->getContentOffset().y;

        session.drag(winCenter(), winCenter() + px(0, 700), 0.5);
        EXPECT_EQ(table->getContentOffset().y != before, games > 3);
        // Rows count from 0, so with 4 games the last is row 3 and row 4 does not exist.
        EXPECT_EQ(table->cellForRow(games), nullptr);
    }
}

TEST_F(Settings, ARowOffersItsOwnGameAndNotUnderADrag) {
    const gametool::SamplePromotions promotions(4);
    open<SettingsAlert>();
    press("games-tab");
    auto* table = dynamic_cast<VLTableLayer*>(session.find("VLTableLayer"));
    const auto buttonOf = [table](int row) {
        return gametool::select(table->cellForRow(row), "play").at(0)->getWorldPosition();
    };

    // The drag begins right on a play button and must scroll without pressing it. Positions are
    // asked for anew afterwards, since the rows have moved.
    session.drag(buttonOf(2), buttonOf(2) + px(0, 700), 0.5);
    session.wait(2);
    EXPECT_EQ(callsOf("showStore"), 0);

    session.tap(buttonOf(3));
    ASSERT_EQ(callsOf("showStore"), 1);
    const auto call = std::ranges::find(session.getJavaCalls(), "showStore", &JavaCall::method);
    // Row 3 is the fourth game: rows count from 0 and the samples from 1.
    EXPECT_EQ(std::get<std::string>(call->arguments.at(0)), "sample.4");
}

}  // namespace
}  // namespace game
