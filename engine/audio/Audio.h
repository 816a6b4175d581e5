#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

/// One music stream and any number of effects, by asset name. It is silent, but otherwise behaves alike, until the
/// host calls `audio().setOutput(openSoundCard())`. A missing or undecodable file is reported and plays nothing.
class Audio {
public:
    /// Stops everything and goes on with another output; null is silence.
    void setOutput(std::unique_ptr<AudioOutput> newOutput);

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while it is paused.
    bool isMusicPlaying() const;
    /// From 0 to 1; it outlasts the track.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume; }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// kInvalidAudioId when nothing plays. While suspended, only an effect that loops is started.
    AudioId playEffect(const std::string& file, bool loop = false, float volume = 1);
    void stopEffect(AudioId id) { output->stopEffect(id); }
    void pauseEffect(AudioId id) { output->setEffectPaused(id, true); }
    void resumeEffect(AudioId id) { output->setEffectPaused(id, false); }

    /// Silences everything while the app is in the background.
    void setSuspended(bool suspend);
    bool isSuspended() const { return suspended; }

private:
    enum class MusicState { Stopped, Playing, Paused };
    using Loader = bool (AudioOutput::*)(const std::string&);

    /// The path of a file that the output has loaded, or null.
    const std::string* load(const std::string& file, Loader loader);

    std::unique_ptr<AudioOutput> output = std::make_unique<AudioOutput>();
    std::map<std::string, std::string> pathsByFile;  ///< Empty for a bad file, which is tried only once.
    MusicState musicState = MusicState::Stopped;
    float musicVolume = 1;
    AudioId nextId = 0;
    bool suspended = false;
};

Audio& audio();

}  // namespace engine
