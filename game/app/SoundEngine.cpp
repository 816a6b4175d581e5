/*
 * Plays one music track and any number of effects through the shared audio player. The state tells
 * the track that was asked for from the one that was last started, so that a request refused
 * because other audio is playing can be met later by resumeBackground(). Fades run on a timer that
 * steps the volume and swaps the track at silence. Losing focus and showing ads both pause the
 * music and the looping effects.
 */
#include "game/app/SoundEngine.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Singleton.h"
#include "game/Prelude.h"
#include "game/app/SoundManager.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/DataManager.h"
#include "vantrel2d/value/VLNumber.h"

namespace game {
namespace {

constexpr std::string_view kFadeTimer = "fade";

bool isMusicOn() { return DataManager::sharedAppSettings()->getIsBackgroundSoundOn(); }

bool areEffectsOn() { return DataManager::sharedAppSettings()->getIsEffectSoundOn(); }

bool hasFile(SoundBackground background) { return !SoundManager::fileWithSoundBackground(background).empty(); }

}  // namespace

SoundEngine* SoundEngine::sharedInstance() { return &singleton<SoundEngine>(); }

// Looks only for what already exists, so that shutting down creates no engine or player. The fade
// is cancelled first, as its steps would act on the state that is cleared next.
void SoundEngine::end() {
    if (auto* sound = existingSingleton<SoundEngine>()) {
        sound->stopFadingSound();
        sound->state = {};
    }
    if (auto* player = existingSingleton<Audio>()) *player = Audio();
}

void SoundEngine::playBackground(SoundBackground background, bool loop, float volume) {
    if (background == SoundBackground::None) return stopBackground();
    if (!isMusicOn()) return;
    // Recorded before the checks below, so the track can start later even if other audio keeps it
    // silent now. With music switched off, nothing is recorded.
    state.requested = background;
    if (isOtherAudioPlaying() && !isPlayingBackground()) return;
    // A track that has already started goes on without a restart, and its volume stays as it is.
    if ((background == state.current && state.musicStarted) || !hasFile(background)) return;
    stopFadingSound();
    setBackgroundVolume(volume);
    startTrack(background, loop);
}

void SoundEngine::stopBackground() {
    // This is the difference from stopTrack(), which keeps the request so that the music can come
    // back.
    state.requested = SoundBackground::None;
    stopTrack();
}

void SoundEngine::startTrack(SoundBackground background, bool loop) {
    state.current = background;
    state.musicStarted = true;
    audio().playMusic(SoundManager::fileWithSoundBackground(background), loop);
}

void SoundEngine::stopTrack() {
    stopFadingSound();
    state.current = SoundBackground::None;
    state.musicStarted = false;
    audio().stopMusic();
}

void SoundEngine::fadeToBackground(SoundBackground background, float volume) {
    // Already there: a fade that is still running would only lead away from it.
    if (background == state.current && VLNumber::isFloatEqual(getBackgroundVolume(), volume)) return stopFadingSound();
    state.requested = background;
    // A fade to silence is let through even when music is off or other audio plays; only a new
    // track is refused, and its request stays noted.
    if (background != SoundBackground::None && (!isMusicOn() || isOtherAudioPlaying())) return;
    state.fadeTarget = background;
    state.fadeVolume = std::clamp(volume, 0.f, 1.f);
    startFadingSound();
}

void SoundEngine::startFadingSound() {
    timers.every(kFadeTimer, 0, [this](float dt) { stepFade(dt); });
}

void SoundEngine::stopFadingSound() { timers.cancel(kFadeTimer); }

// The volume moves by one unit per second. Changing from one track at full volume to another takes
// about two seconds: one down to silence, then one up after the swap.
void SoundEngine::stepFade(float dt) {
    const float volume = getBackgroundVolume();
    if (state.fadeTarget == state.current) {
        // Moves by dt at most and lands exactly on the goal: towards 1 with a dt of 0.1, 0.5
        // becomes 0.6 and 0.95 becomes 1. The exact hit makes the equality test below reliable.
        const float next = std::clamp(state.fadeVolume, volume - dt, volume + dt);
        setBackgroundVolume(next);
        if (next == state.fadeVolume) stopFadingSound();
    } else if (volume > 0) {
        setBackgroundVolume(volume - dt);
    } else {
        playFadingSound();
    }
}

// Runs at silence. The setting and other audio are checked again because they may have changed
// during the fade-out.
void SoundEngine::playFadingSound() {
    if (state.fadeTarget == SoundBackground::None) {
        stopBackground();
    } else if (hasFile(state.fadeTarget) && isMusicOn() && !isOtherAudioPlaying()) {
        // Now the current track is the target, so the timer, which is still running, raises the
        // volume from here.
        startTrack(state.fadeTarget, true);
    } else {
        stopTrack();
    }
}

void SoundEngine::preloadBackground(SoundBackground background) {
    if (hasFile(background)) audio().preloadMusic(SoundManager::fileWithSoundBackground(background));
}

bool SoundEngine::isPlayingBackground() const { return audio().isMusicPlaying(); }

void SoundEngine::setBackgroundVolume(float volume) { audio().setMusicVolume(volume); }

float SoundEngine::getBackgroundVolume() const { return audio().getMusicVolume(); }

void SoundEngine::pauseBackground() {
    if (state.musicStarted) audio().pauseMusic();
}

void SoundEngine::resumeBackground() {
    if (!isMusicOn()) {
        // Also drops the request, so switching music on again does not by itself bring back the
        // old track.
        if (state.musicStarted) stopBackground();
        return;
    }
    if (mustKeepQuiet()) return pauseBackground();
    // Resuming is enough only if the wanted track is the one that was started. If it still does
    // not play, it is started afresh below.
    if (state.musicStarted && state.requested == state.current) {
        audio().resumeMusic();
        if (isPlayingBackground()) return;
    }
    if (!hasFile(state.requested)) return;
    // An old fade may have another target and would swap this track away again.
    stopFadingSound();
    startTrack(state.requested, true);
}

AudioId SoundEngine::playEffect(SoundEffect effect, bool loop, float volume) {
    if (!areEffectsOn()) return INVALID_AUDIO_ID;
    const std::string file = SoundManager::fileWithSoundEffect(effect);
    const AudioId id = file.empty() ? INVALID_AUDIO_ID : audio().playEffect(file, loop, volume);
    // Only loops are remembered, to be paused and resumed with the app. They stay listed until
    // stopEffect() removes them.
    if (loop && id != INVALID_AUDIO_ID) state.loopingEffects.push_back(id);
    return id;
}

void SoundEngine::stopEffect(AudioId id) {
    if (id == INVALID_AUDIO_ID) return;
    audio().stopEffect(id);
    std::erase(state.loopingEffects, id);
}

void SoundEngine::preloadEffect(SoundEffect effect) {
    if (const std::string file = SoundManager::fileWithSoundEffect(effect); !file.empty()) audio().preloadEffect(file);
}

void SoundEngine::unloadEffect(SoundEffect effect) { audio().unloadEffect(SoundManager::fileWithSoundEffect(effect)); }

void SoundEngine::pauseLoopEffects() {
    for (const AudioId id : state.loopingEffects) audio().pauseEffect(id);
}

void SoundEngine::resumeLoopEffects() {
    // With effects switched off, paused loops stay paused but remain in the list.
    if (state.loopingEffects.empty() || !areEffectsOn()) return;
    if (mustKeepQuiet()) return pauseLoopEffects();
    for (const AudioId id : state.loopingEffects) audio().resumeEffect(id);
}

void SoundEngine::appResignActive() {
    if (auto* sound = existingSingleton<SoundEngine>()) sound->resignActive();
}

void SoundEngine::appResumeActvie() {
    if (auto* sound = existingSingleton<SoundEngine>()) sound->resumeActvie();
}

void SoundEngine::resignActive() {
    if (state.active) {
        state.active = false;
        pauseBackground();
        pauseLoopEffects();
    }
    // Outside the check, so that a player created since the first call is suspended as well.
    AudioEngineExt::resignActive();
}

void SoundEngine::resumeActvie() {
    if (state.active) return;
    state.active = true;
    // The player has to leave its suspension before single sounds are resumed. Repeated calls have
    // returned above.
    AudioEngineExt::resumeActvie();
    resumeBackground();
    resumeLoopEffects();
}

// Pauses the sounds but, unlike resignActive(), does not suspend the player or mark the engine
// inactive.
void SoundEngine::adDidShow(VLEvent*) {
    state.displayingVideoAds = true;
    pauseBackground();
    pauseLoopEffects();
}

void SoundEngine::adDidDismiss(VLEvent*) {
    state.displayingVideoAds = false;
    resumeBackground();
    resumeLoopEffects();
}

void AudioEngineExt::resignActive() {
    if (auto* player = existingSingleton<Audio>()) player->setSuspended(true);
}

void AudioEngineExt::resumeActvie() {
    if (auto* player = existingSingleton<Audio>()) player->setSuspended(false);
}

// False as long as either the engine or the player has not been created, and asking creates
// neither.
bool AudioEngineExt::isActive() {
    const auto* player = existingSingleton<Audio>();
    return existingSingleton<SoundEngine>() && player && !player->isSuspended();
}

}  // namespace game
