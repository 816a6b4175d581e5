#include <filesystem>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/platform/AdManager.h"
#include "game/platform/FirebaseConfig.h"
#include "game/platform/IAPManager.h"
#include "host/desktop/Environment.h"
#include "host/desktop/Services.h"
#include "tools/gametool/session/Session.h"
#include "vantrel2d/service/VLDateOnline.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace gametool {
namespace {

using host::Answers;

/// Writes one letter for each of the given events as it is posted.
void record(std::string& letters, std::initializer_list<std::pair<const char*, char>> events) {
    for (const auto& [event, letter] : events) {
        // The listener belongs to the running scene, so the session must have been started. It
        // writes to the caller's string by reference, and that string must outlive the listener.
        VLEventCenter::sharedInstance()->addListener(event, director().getRunningScene(),
                                                     [&letters, letter](VLEvent*) { letters += letter; });
    }
}

TEST(DesktopHost, AVideoIsRewardedOnlyWhenWatchedAndTheNextIsLoadedUnasked) {
    // A watched video is loaded, shown, completed and dismissed, and then the next one is loaded:
    // LSCDL. A skipped one lacks only the C that stands for the reward. A failed one is neither
    // shown nor dismissed, but the next is loaded all the same.
    const std::pair<Answers::Video, const char*> cases[] = {
        {Answers::Video::Complete, "LSCDL"}, {Answers::Video::Skip, "LSDL"}, {Answers::Video::Fail, "LFL"}};
    for (const auto& [outcome, expected] : cases) {
        // Declared before the session and so destroyed after it, because the listeners write into
        // it.
        std::string events;
        Session session;
        session.getAnswers().video = outcome;
        session.start();
        record(events, {{kAdVideoCallbackEventDidCache, 'L'},
                        {kAdVideoCallbackEventDidShow, 'S'},
                        {kAdVideoCallbackEventCompleted, 'C'},
                        {kAdVideoCallbackEventDidDismiss, 'D'},
                        {kAdVideoCallbackEventDidShowFailed, 'F'}});
        // The ads are started only after the listeners are in place, or the first L would be
        // missed.
        AdManager::init();
        EXPECT_TRUE(AdManager::showAdVideo(true));
        session.wait(5);
        EXPECT_EQ(events, expected);
    }
}

TEST(DesktopHost, TheMusicRestsDuringAnAdEvenAcrossTheBackground) {
    Session session;
    session.start();
    SoundManager::playMapBGM();
    AdManager::init();
    ASSERT_TRUE(AdManager::showAdVideo(true));
    session.wait(1);
    EXPECT_FALSE(audio().isMusicPlaying());

    // Coming back from the background must not bring the music back while the ad is still running.
    session.getHost().setInBackground(true);
    session.getHost().setInBackground(false);
    EXPECT_FALSE(audio().isMusicPlaying());
    // The ad must still be running after one second and be over after four, since only its end
    // lets the music go on.
    session.wait(3);
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST(DesktopHost, ThePurchaseBoxFreezesTheGameUntilItIsAnswered) {
    std::string events;
    Session session;
    session.getAnswers().purchase = Answers::Purchase::Ask;
    session.start();
    record(events, {{kIAPCallbackEventPurchaseCompleted, 'C'}, {kIAPCallbackEventPurchaseFailed, 'F'}});
    auto* store = IAPManager::sharedInstance();

    store->purchaseProduct(store->getAllProducts().front(), nullptr);
    // While the box is open the director makes no steps, although a second passes for the session.
    const auto steps = director().getStepCount();
    session.wait(1);
    EXPECT_EQ(director().getStepCount(), steps);
    // Going back answers the first purchase with a refusal, the F. Only the second one is bought,
    // so the events read FC.
    session.pressBack();

    store->purchaseProduct(store->getAllProducts().front(), nullptr);
    session.tap("Buy for free");
    EXPECT_EQ(events, "FC");
}

TEST(DesktopHost, AnswersTheTimeAndReadsRemoteConfigurationFromTheSaveFolder) {
    const TemporaryFolder saves;
    // The file leaves out the coins-like setting for lives, so the 10 below is a value that the
    // game falls back on. Of the two interstitial levels, 100 is the second.
    ASSERT_TRUE(
        files::write(saves.path() + "remote-config.json",
                     R"({"video_coin_count": 8, "levelplayon_new": false, "interstitial_ad_levels": "30,100"})"));
    Session session({.saveFolder = saves.path()});
    session.start();
    EXPECT_TRUE(VLDateOnline::isUpdated());
    EXPECT_EQ(FirebaseConfig::getVideoCoinCount(), 8);
    EXPECT_EQ(FirebaseConfig::getVideoLifeCount(), 10);
    EXPECT_EQ(FirebaseConfig::getInterstitialBeginLevel2(), 100);
    EXPECT_FALSE(FirebaseConfig::isNewPlayOn());
}

TEST(DesktopHost, GoingToTheBackgroundSavesAndAKillDoesNot) {
    Session session;
    session.start();
    const int coins = DataManager::currentUser()->getCoin();
    DataManager::currentUser()->addCoin(5);
    // Only the 5 coins are saved here. The 70 that follow exist in memory alone and are lost with
    // the kill; had the kill saved, the last check would find 75 more instead of 5.
    session.getHost().setInBackground(true);
    DataManager::currentUser()->addCoin(70);
    session.kill();
    session.start();
    EXPECT_EQ(DataManager::currentUser()->getCoin(), coins + 5);
}

TEST(DesktopHost, OpensOnlyRealWebAndMailAddresses) {
    // The first address has .invalid in its path only and may be opened. The same ending on the
    // host's name, a domain reserved for names that do not exist, makes a web or mail address
    // refused below.
    for (const char* address :
         {"https://example.org/a.invalid", "http://example.org", "mailto:a@example.org?subject=x"}) {
        EXPECT_TRUE(host::isOpenable(address)) << address;
    }
    for (const char* address :
         {"", "file:///etc/passwd", "-x", "https://game.invalid/terms", "mailto:a@game.invalid?body=x"}) {
        EXPECT_FALSE(host::isOpenable(address)) << address;
    }
}

TEST(DesktopHost, RefusesASaveFolderInUseOrOutOfReachAndAWideFrame) {
    const TemporaryFolder saves;
    // Held until the end of the test, so the second lock meets a folder that is in use. The folder
    // after it cannot be made at all, since /dev/null is not a directory.
    const host::SaveFolderLock first(saves.path());
    EXPECT_THROW(host::SaveFolderLock{saves.path()}, std::runtime_error);
    EXPECT_THROW(host::SaveFolderLock{"/dev/null/saves"}, std::runtime_error);
    // An empty name is an error, whereas no name at all selects the default folder.
    EXPECT_THROW(host::chosenSaveFolder(""), std::runtime_error);
    EXPECT_EQ(host::chosenSaveFolder(saves.path()), saves.path());
    EXPECT_EQ(host::chosenSaveFolder(std::nullopt), host::defaultSaveFolder());
    // In turn: wider than high, no height, something after the height, a width of zero, and a
    // height too large for an int.
    for (const char* size : {"1280x720", "720", "720x1280x", "0x100", "720x99999999999"}) {
        EXPECT_THROW(host::parseFrameSize(size), std::runtime_error) << size;
    }
}

TEST(DesktopHost, RefusesAConfigurationWithoutATableThatTheGameNeeds) {
    namespace fs = std::filesystem;
    const std::string baked = files::assetRoot();
    const std::string archive = baked + configfiles::kFolder + configfiles::kArchive;
    // Each key of the packed configuration goes with the source that the refusal must name when
    // that key is missing.
    const std::pair<const char*, const char*> tables[] = {
        {"iap", configfiles::kProductsSource},           {"score", configfiles::kScoreSource},
        {"props", configfiles::kBoostersSource},         {"DailyBonus", configfiles::kDailyBonusSource},
        {"RouletteBonus", configfiles::kRouletteSource}, {"Career", configfiles::kCareerSource},
        {"PlayOn", configfiles::kPlayOnSource},          {"MonthlyBonus", configfiles::kMonthlyBonusSource}};
    for (const auto& [key, source] : tables) {
        const TemporaryFolder assets;
        // The other assets are linked rather than copied. The folder of the configuration is made
        // anew, so that the changed archive can be written there without touching the baked one.
        for (const auto& entry : fs::directory_iterator(baked))
            if (entry.path().filename() != "Config")
                fs::create_symlink(entry.path(), assets.path() + entry.path().filename().string());
        fs::create_directory(assets.path() + configfiles::kFolder);
        for (const auto& entry : fs::directory_iterator(baked + configfiles::kFolder))
            if (entry.path().filename() != configfiles::kArchive)
                fs::create_symlink(entry.path(),
                                   assets.path() + configfiles::kFolder + entry.path().filename().string());
        const PoolScope pool;
        VLDictionary* packed = VLKeyedArchiver::unarchiveDictionaryWithFile(archive, game::kGameEncryptKey);
        ASSERT_TRUE(packed);
        // One table goes and the others stay, so a refusal that names the source must come from
        // this table.
        packed->removeObjectForKey(key);
        ASSERT_TRUE(VLKeyedArchiver::archiveDictionaryToFile(
            packed, assets.path() + configfiles::kFolder + configfiles::kArchive, game::kGameEncryptKey));

        // The root changes only after the assertions above. A failed one leaves the test at once,
        // and the line that restores the root would not be reached.
        files::setAssetRoot(assets.path());
        try {
            host::requireAssets();
            ADD_FAILURE() << "a configuration without " << key << " was taken";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(source));
        }
        // Restored before the temporary folder is deleted at the end of the round, and before
        // later tests need the real assets.
        files::setAssetRoot(baked);
    }
}

}  // namespace
}  // namespace gametool
