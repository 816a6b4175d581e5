#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Timers.h"
#include "game/app/SoundEffect.h"

namespace vantrel2d {
class VLEvent;
}

namespace game {

/// Plays the music and the effects as far as the player's two switches allow, and keeps them quiet while the app is in
/// the background or shows a video.
class SoundEngine {
public:
    static constexpr engine::AudioId INVALID_AUDIO_ID = engine::kInvalidAudioId;

    static SoundEngine* sharedInstance();
    /// Stops all sound, closes the sound card and forgets all state.
    static void end();

    /// A track that is already playing keeps running.
    void playBackground(SoundBackground background, bool loop = true, float volume = 1);
    void stopBackground();
    /// Fades the present track out and another in, by a whole volume a second.
    void fadeToBackground(SoundBackground background, float volume);
    void startFadingSound();
    void stopFadingSound();
    void preloadBackground(SoundBackground background);
    /// Tracks are streamed, so there is nothing to unload.
    void unloadBackground(SoundBackground) {}
    bool isPlayingBackground() const;
    void setBackgroundVolume(float volume);
    float getBackgroundVolume() const;
    void pauseBackground();
    /// Resumes or restarts the requested track, or stops it if music was switched off meanwhile.
    void resumeBackground();

    /// INVALID_AUDIO_ID when nothing plays.
    engine::AudioId playEffect(SoundEffect effect, bool loop = false, float volume = 1);
    void stopEffect(engine::AudioId id);
    void preloadEffect(SoundEffect effect);
    void unloadEffect(SoundEffect effect);
    void pauseLoopEffects();
    void resumeLoopEffects();

    /// `resignActive` and `resumeActvie` of the sound engine, if there is one yet. Main thread only.
    static void appResignActive();
    static void appResumeActvie();
    void resignActive();
    void resumeActvie();
    /// Whether another app is playing, which this platform never tells.
    static bool isOtherAudioPlaying() { return false; }

    void adDidShow(vantrel2d::VLEvent* event = nullptr);
    void adDidDismiss(vantrel2d::VLEvent* event = nullptr);
    bool isDisplayingVideoAds() const { return state.displayingVideoAds; }

private:
    struct State {
        bool active = true;
        bool displayingVideoAds = false;
        SoundBackground requested = SoundBackground::None;
        SoundBackground current = SoundBackground::None;
        bool musicStarted = false;  ///< The current track was handed to the player, which may have paused it.
        SoundBackground fadeTarget = SoundBackground::None;
        float fadeVolume = 0;
        std::vector<engine::AudioId> loopingEffects;
    };

    bool mustKeepQuiet() const { return state.displayingVideoAds || isOtherAudioPlaying(); }
    void startTrack(SoundBackground background, bool loop);
    void stopTrack();
    void stepFade(float dt);
    void playFadingSound();

    State state;
    engine::Timers timers;
};

/// The engine's own handling of the background, beneath the game's.
class AudioEngineExt {
public:
    AudioEngineExt() = delete;

    static void resignActive();
    static void resumeActvie();
    /// False until sound has been used.
    static bool isActive();
};

}  // namespace game
