/*
 * Tests the services that talk to the host: ads, remote values, level reports and the promotion
 * list. A test sets the host's answers and remote values first, lets the game act, and then
 * compares the recorded calls argument by argument. Choices made at start-up need a restart() to
 * be made again, and news from the host takes effect only when the posted tasks run.
 */
#include "engine/core/BuildSettings.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "game/platform/AdManager.h"
#include "game/platform/FirebaseConfig.h"
#include "game/platform/HostCalls.h"
#include "game/platform/PromoteManager.h"
#include "game/platform/TAManager.h"
#include "tests/support/game/PlayerTest.h"

namespace game {

namespace {

using Ads = PlayerTest;
using Services = PlayerTest;

TEST_F(Ads, TheMediationIsChosenByHowRecentlyEachMadeTheAppHang) {
    constexpr int kNever = -1;
    // In mode "0" a recent report rules a mediation out, and with no reports the consent support
    // decides between 1 and 2. Reports 10 hours old against both leave none. One that is 72 hours
    // old no longer rules its mediation out, but its rate of 4 is passed on at the start. Modes
    // "1" and "2" fix the choice whatever was reported, and "3" turns ads off.
    const struct {
        const char* mode;
        int firstBadHoursAgo, secondBadHoursAgo;
        bool consentSupported;
        int mediation, rate;  // as started; mediation 0 for not at all
        bool showsVideos;
    } cases[] = {
        {"0", kNever, kNever, true, 1, 0, true}, {"0", kNever, kNever, false, 2, 0, true},
        {"0", 10, kNever, true, 2, 0, true},     {"0", kNever, 10, false, 1, 0, true},
        {"0", 72, kNever, true, 1, 4, false},    {"0", 10, 10, true, 0, 0, false},
        {"0", 10, 80, true, 2, 4, false},        {"1", 10, 10, true, 1, 4, true},
        {"2", 80, kNever, true, 2, 0, true},     {"3", 80, kNever, true, 0, 0, false},
    };
    host.answers["staticShowAdVideo"] = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        reinstall();
        // Pairs each host call with the age its report should have. The clock is set back before
        // the report, and the posted task runs before the clock moves again, so the report is
        // dated in the past.
        for (const auto& [report, hoursAgo] : {std::pair{&hostcalls::adANRRateDetected, c.firstBadHoursAgo},
                                               {&hostcalls::adANRRateDetectedIronSource, c.secondBadHoursAgo}}) {
            clocks::setWall(clocks::kDefaultVirtualWall - hoursAgo * kSecondsPerHour);
            if (hoursAgo != kNever) report(4);
            runPostedTasks();
        }
        clocks::setWall(clocks::kDefaultVirtualWall);
        host.remoteConfig["ad_mediation_anr"] = c.mode;
        host.answers["staticIsSupportAdConsent"] = c.consentSupported;
        // The choice is made anew from the saved reports, the mode and the consent answer, so all
        // of them have to be set before this.
        restart();

        EXPECT_EQ(AdManager::showAdVideo(), c.showsVideos);
        EXPECT_EQ(AdManager::isAdDisabled(), !c.showsVideos);
        AdManager::init();
        // The condition serves as the vector's length: one expected call if a mediation is chosen,
        // none if it is 0.
        EXPECT_EQ(host.callsOf("staticInit"),
                  std::vector<Arguments>(c.mediation != 0, {c.mediation, c.rate, 0, false}));
    }
}

TEST_F(Ads, APayingPlayerKeepsTheVideosAndLosesTheInterstitials) {
    host.answers["staticShowAdVideo"] = host.answers["staticShowInterstitial"] = true;
    // Shows that the host itself is willing, so the refusal below can only come from the removed
    // ads.
    EXPECT_TRUE(AdManager::showInterstitial());
    appInfo().setIsAdRemoved(true);
    DataManager::sharedAppSettings()->setIsBackgroundSoundOn(false);
    AdManager::prepareInterstitial();
    EXPECT_TRUE(host.callsOf("staticPrepareInterstitial").empty());
    EXPECT_FALSE(AdManager::showInterstitial());
    EXPECT_TRUE(AdManager::showAdVideo());
    EXPECT_EQ(host.callsOf("staticShowAdVideo"), (std::vector<Arguments>{{true, true}})) << "muted, like the music";
}

TEST_F(Ads, TheBannerIsAsHighAsItReachesIntoThePicture) {
    display().setFrameSize({960, 1640});
    display().setDesignSize({480, 800});
    // The picture is scaled by 2, the smaller of 960/480 and 1640/800, and is 1600 high, which
    // leaves a strip of 20 below it. Of the banner's 120, 100 reach into the picture, or 50 in
    // design units.
    hostcalls::adBannerDidGetHeight(120);
    runPostedTasks();
    // A known height counts for nothing until the banner is on display.
    EXPECT_EQ(AdBanner::getAdHeight(), 0);
    host.answers["staticIsBannerDisplaying"] = true;
    EXPECT_EQ(AdBanner::getAdHeight(), 50);
}

TEST_F(Services, RemoteValuesOverrideTheDefaultsWhereTheyMakeSense) {
    // A count of "0" makes no sense and gives the default 5. In the list of levels, a third entry
    // that is not there gives the default 251, but a gap between two commas is read as 0.
    const struct {
        const char *name, *value;
        int (*read)();
        int expected;
    } cases[] = {
        {"video_coin_count", "8", FirebaseConfig::getVideoCoinCount, 8},
        {"video_coin_count", "0", FirebaseConfig::getVideoCoinCount, 5},
        {"video_coin_count", "", FirebaseConfig::getVideoCoinCount, 5},
        {"interstitial_ad_levels", "30,100", FirebaseConfig::getInterstitialBeginLevel2, 100},
        {"interstitial_ad_levels", "30,100", FirebaseConfig::getInterstitialBeginLevel3, 251},
        {"interstitial_ad_levels", "30,,200", FirebaseConfig::getInterstitialBeginLevel2, 0},
        {"interstitial_ad_fail_value", "", FirebaseConfig::getInterstitialFailAdd1, 20},
        {"ad_anr_cool_hours", "", FirebaseConfig::getAdANRUserCoolTimeHours, 0},
    };
    // Has to come before the loop, because setting a remote value ends the time in which this
    // default holds.
    EXPECT_EQ(FirebaseConfig::getAdANRUserCoolTimeHours(), 72) << "until the first update";
    for (const auto& [name, value, read, expected] : cases) {
        setRemote(name, value);
        EXPECT_EQ(read(), expected) << name << " = " << value;
    }
}

TEST_F(Services, RemoteValuesHoldUntilAnUpdateEndsEvenInFailure) {
    host.remoteConfig["video_pig_count"] = "3";
    EXPECT_EQ(FirebaseConfig::getVideoPigCount(), 3);
    EXPECT_FALSE(FirebaseConfig::didUpdateAdMediationConfig());
    // The first read fixed the value at 3, so a change at the host stays unseen for now.
    host.remoteConfig["video_pig_count"] = "4";
    EXPECT_EQ(FirebaseConfig::getVideoPigCount(), 3);
    // The argument says that the update failed, yet the held value is dropped all the same and the
    // next read finds 4.
    hostcalls::firebaseConfigUpdateCompleted(false);
    runPostedTasks();
    EXPECT_EQ(FirebaseConfig::getVideoPigCount(), 4);
    EXPECT_TRUE(FirebaseConfig::didUpdateAdMediationConfig());
}

TEST_F(Services, ALevelsEndIsReportedInTheOrderThatTheHostExpects) {
    TAEventLevel run(TALevelType::Normal, 44);
    // Five displays, four of them free, appear as 5 and 4 in the call, next to 900 coins and 6
    // shuffles. As these numbers differ, two arguments in the wrong order would be noticed.
    for (const bool free : {true, false, true, true, true}) run.playOnDisplay(free);
    run.playOn();
    run.playOnFree(TALevelPlayOnFree::Video);
    run.addUsedCoins(900);
    run.setEndStatus(TALevelEndStatus::Quit);
    run.setShuffle(6);
    TAManager::levelEnd(&run, 70, 45);
    // Without an event there is nothing to report, so only one call is recorded.
    TAManager::levelEnd(nullptr, 70, 45);
    EXPECT_EQ(host.callsOf("levelEnd"), (std::vector<Arguments>{{1, 44, 1, 2, 5, 4, 900, 3, 6, 70, 45}}));
}

TEST_F(Services, ThePromotionListLeavesOutThisGameAndWhatIsNoEntry) {
    // Writes the list, restarts so that it is read again, and joins the identifiers, which checks
    // their order as well. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that
    // returns a value.
    const auto appIDsIn = [this](const std::string& json) {
        EXPECT_TRUE(files::write(assets.path() + "Promotion-GooglePlay.json", json));
        restart();
        std::string ids;
        for (const PromoteItem* item : PromoteManager::sharedInstance()->getItems()) ids += item->getAppID();
        return ids;
    };
    // The number 7 and this game's own entry drop out, and the rest keep the order of the file.
    EXPECT_EQ(appIDsIn(format(R"([{"AppID": "b"}, 7, {"AppID": "%s"}, {"AppID": "a"}])", settings::kAppID)), "ba");
    // An object at the top, where an array belongs, gives an empty list even though it looks like
    // a valid entry.
    EXPECT_EQ(appIDsIn(R"({"AppID": "a"})"), "");
}

}  // namespace

}  // namespace game
