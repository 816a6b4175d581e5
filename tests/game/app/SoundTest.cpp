/*
 * Checks which music and effects reach the audio output, and in which order, without making a
 * sound. RecordingOutput appends what it is told to a list that belongs to the fixture, and take()
 * hands over that list and leaves it empty, so an expectation covers just the calls since the
 * previous take(). The tests drive SoundManager and SoundEngine, whose answers also depend on the
 * app settings, the wall clock and whether the app is active.
 */
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "game/app/SoundEngine.h"
#include "game/app/SoundManager.h"
#include "game/data/player/AppSettings.h"
#include "tests/support/game/PlayerTest.h"

namespace game {
namespace {

using Heard = std::vector<std::string>;

class RecordingOutput : public AudioOutput {
public:
    explicit RecordingOutput(Heard& heard) : heard(heard) {}

    void playMusic(const std::string& path, bool) override { heard.push_back(files::nameOf(path)); }
    void stopMusic() override { heard.push_back("stop"); }
    void setMusicPaused(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void setEffectPaused(AudioId, bool paused) override { heard.push_back(paused ? "pause loop" : "resume loop"); }
    bool playEffect(AudioId, const std::string& path, bool, float) override {
        heard.push_back(files::nameOf(path));
        return true;
    }

private:
    // Refers to the fixture's list, so the output must not record once the fixture is gone.
    Heard& heard;
};

class Sound : public PlayerTest {
protected:
    Sound() {
        files::addSearchPath(sounds.path(), true);
        // The content can be any text, as RecordingOutput notes the name and opens nothing.
        for (const std::string file : {"BG/main.mp3", "BG/game.mp3", "EffectOgg/match_1.ogg", "EffectOgg/match_6.ogg",
                                       "EffectOgg/coins.ogg", "EffectOgg/hammer.ogg"}) {
            const std::string path = sounds.path() + "Sound/" + file;
            EXPECT_TRUE(files::createFolders(files::folderOf(path)) && files::write(path, "sound"));
        }
        audio().setOutput(std::make_unique<RecordingOutput>(heard));
    }

    static SoundEngine& sound() { return *SoundEngine::sharedInstance(); }
    static AppSettings& settings() { return *DataManager::sharedAppSettings(); }
    static void run(double seconds) {
        // Sixty steps stand for a second, so 0.5 gives 30; a fraction of a step is rounded up.
        for (int i = 0; i < seconds * 60; ++i) director().step();
    }
    Heard take() { return std::exchange(heard, {}); }

    TemporaryFolder sounds;
    Heard heard;
};

TEST_F(Sound, AnEffectRepeatsOnlyAfterItsGuardOrAClockSetBack) {
    // The waits add up. Coins play at 0, are refused at 0.05 and play at 0.10, so a refused try
    // does not prolong the guard. A clock set back by an hour plays at once, and the guard then
    // counts from the new time, which refuses the try 0.01 later.
    const std::pair<double, bool> waits[] = {{0, true}, {0.05, false}, {0.05, true}, {-3600, true}, {0.01, false}};
    for (const auto& [seconds, plays] : waits) {
        clocks::setWall(clocks::wall() + seconds);
        SoundManager::playEffect(SoundEffect::Coins);
        EXPECT_EQ(take().size(), plays ? 1u : 0u) << seconds;
    }
    // Coins were played just before, yet the hammer is heard: the guard is kept for each effect by
    // itself.
    SoundManager::playEffect(SoundEffect::Hammer);
    EXPECT_EQ(take(), Heard{"hammer.ogg"});
}

TEST_F(Sound, MatchSoundsAreClampedUnguardedAndObeyTheSwitch) {
    // Step 0 is raised to the first sound and 9 lowered to the sixth. Steps 0 and 1 give the same
    // file in direct succession and both are heard, so no guard applies.
    for (const int step : {0, 1, 9}) SoundManager::playClearEffect(step);
    EXPECT_EQ(take(), (Heard{"match_1.ogg", "match_1.ogg", "match_6.ogg"}));
    // The empty take() at the end covers this call too: the invalid id comes back and nothing
    // reaches the output.
    EXPECT_EQ(sound().playEffect(static_cast<SoundEffect>(52)), SoundEngine::INVALID_AUDIO_ID);
    settings().setIsEffectSoundOn(false);
    SoundManager::playClearEffect(1);
    EXPECT_TRUE(take().empty());
}

TEST_F(Sound, MusicKeepsRunningAndRestsInTheBackground) {
    SoundManager::playMapBGM();
    // Asking for the track that is already running must not restart it, so main.mp3 is recorded
    // once.
    SoundManager::playMapBGM();
    sound().playEffect(SoundEffect::Coins, true);
    EXPECT_EQ(take(), (Heard{"main.mp3", "coins.ogg"}));

    SoundEngine::appResignActive();
    // A second resign adds no second pause, and the hammer asked for while inactive is dropped
    // rather than played later.
    SoundEngine::appResignActive();
    SoundManager::playEffect(SoundEffect::Hammer);
    EXPECT_FALSE(AudioEngineExt::isActive());
    SoundEngine::appResumeActvie();
    EXPECT_EQ(take(), (Heard{"pause", "pause loop", "resume", "resume loop"}));

    // An ad and the background overlap here. Coming back to the app does not restart the music
    // while the ad is up; dismissing the ad does.
    sound().adDidShow();
    SoundEngine::appResignActive();
    SoundEngine::appResumeActvie();
    EXPECT_FALSE(sound().isPlayingBackground());
    sound().adDidDismiss();
    EXPECT_TRUE(sound().isPlayingBackground());
}

TEST_F(Sound, MusicSwitchedOffStopsAndIsNotRememberedAsWanted) {
    SoundManager::playMapBGM();
    sound().resignActive();
    settings().setIsBackgroundSoundOn(false);
    sound().resumeActvie();
    // Asked for while music is off, game.mp3 is neither played nor kept for later: after the
    // switch goes back on, another resign and resume stay silent.
    SoundManager::playGameBGM();
    settings().setIsBackgroundSoundOn(true);
    sound().resignActive();
    sound().resumeActvie();
    EXPECT_EQ(take(), (Heard{"main.mp3", "pause", "stop"}));
}

TEST_F(Sound, AFadeGoesDownChangesTrackAndComesUp) {
    SoundManager::playMapBGM();
    // The last argument is the volume at which the new track ends up. After half a second the old
    // track is still playing on its way down, and the volume near 0.5 at that point is not yet the
    // final one.
    sound().fadeToBackground(SoundBackground::Game, 0.5f);
    run(0.5);
    EXPECT_NEAR(sound().getBackgroundVolume(), 0.5, 0.02);
    EXPECT_EQ(take(), Heard{"main.mp3"});
    run(2);
    EXPECT_EQ(take(), (Heard{"stop", "game.mp3"}));
    EXPECT_EQ(sound().getBackgroundVolume(), 0.5f);

    // With None as the goal, the old track stops and no other starts.
    sound().fadeToBackground(SoundBackground::None, 0);
    run(1);
    EXPECT_EQ(take(), Heard{"stop"});
}

}  // namespace
}  // namespace game
