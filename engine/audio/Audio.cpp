/*
 * Turns asset names into full paths, has the output load them, and tracks the music's state and
 * the ids of effects. Playing and preloading share `load`, which remembers files that failed.
 * Volume and suspension are kept here as well as in the output, so they survive a change of
 * output.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

namespace engine {

void Audio::setOutput(std::unique_ptr<AudioOutput> newOutput) {
    output = newOutput ? std::move(newOutput) : std::make_unique<AudioOutput>();
    // The new output has loaded nothing, so every file must pass through `load` again, bad ones
    // included.
    pathsByFile.clear();
    musicState = MusicState::Stopped;
    output->setMusicVolume(musicVolume);
    output->setSuspended(suspended);
}

const std::string* Audio::load(const std::string& file, Loader loader) {
    const auto [entry, isNew] = pathsByFile.try_emplace(file);
    std::string& path = entry->second;
    if (isNew) path = files::fullPath(file);
    // The output is asked on every call, even for a known path, as the same file may be wanted as
    // music and as an effect.
    if (!path.empty() && (*output.*loader)(path)) return &path;
    // A file already known to be bad is neither new nor has a path, so it fails without a second
    // report.
    if (isNew || !path.empty()) reportMissingAsset("sound", file);
    path.clear();
    return nullptr;
}

void Audio::preloadMusic(const std::string& file) { load(file, &AudioOutput::loadMusic); }

void Audio::playMusic(const std::string& file, bool loop) {
    // Stopping comes before loading, so a bad file leaves silence and not the old track.
    stopMusic();
    if (const std::string* path = load(file, &AudioOutput::loadMusic)) {
        output->playMusic(*path, loop);
        musicState = MusicState::Playing;
    }
}

void Audio::stopMusic() {
    if (musicState != MusicState::Stopped) output->stopMusic();
    musicState = MusicState::Stopped;
}

void Audio::pauseMusic() {
    if (musicState != MusicState::Playing) return;
    output->setMusicPaused(true);
    musicState = MusicState::Paused;
}

void Audio::resumeMusic() {
    if (musicState != MusicState::Paused) return;
    output->setMusicPaused(false);
    musicState = MusicState::Playing;
}

// The state stays Playing when a track runs out by itself, so the output has to be asked too.
bool Audio::isMusicPlaying() const { return musicState == MusicState::Playing && !output->hasMusicEnded(); }

void Audio::setMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.f, 1.f);
    output->setMusicVolume(musicVolume);
}

void Audio::preloadEffect(const std::string& file) { load(file, &AudioOutput::loadEffect); }

void Audio::unloadEffect(const std::string& file) {
    if (const auto entry = pathsByFile.extract(file)) output->unloadEffect(entry.mapped());
}

AudioId Audio::playEffect(const std::string& file, bool loop, float volume) {
    const std::string* path = load(file, &AudioOutput::loadEffect);
    if (!path || (suspended && !loop)) return kInvalidAudioId;
    // The id is used up even if the output refuses the effect. Later effects get higher ids, which
    // an output can use to tell their age.
    const AudioId id = nextId++;
    return output->playEffect(id, *path, loop, std::clamp(volume, 0.f, 1.f)) ? id : kInvalidAudioId;
}

void Audio::setSuspended(bool suspend) {
    if (suspend == suspended) return;
    suspended = suspend;
    output->setSuspended(suspend);
}

Audio& audio() { return singleton<Audio>(); }

}  // namespace engine
