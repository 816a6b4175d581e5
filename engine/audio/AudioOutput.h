#pragma once

#include <memory>
#include <string>

namespace engine {

/// Names one playing of an effect.
using AudioId = int;
inline constexpr AudioId kInvalidAudioId = -1;

/// Where sounds go. This one is silence, which accepts everything. Paths are absolute; volumes run from 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Loading answers false for a file that cannot be decoded, and costs nothing the second time.
    virtual bool loadMusic(const std::string& /*path*/) { return true; }
    /// Starts a loaded track in place of the present one.
    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(float /*volume*/) {}
    virtual bool hasMusicEnded() const { return false; }

    virtual bool loadEffect(const std::string& /*path*/) { return true; }
    /// Stops the effect wherever it plays.
    virtual void unloadEffect(const std::string& /*path*/) {}
    /// Starts a loaded effect under an id; false if there is no room for it.
    virtual bool playEffect(AudioId, const std::string& /*path*/, bool /*loop*/, float /*volume*/) { return true; }
    /// These two ignore an effect that has ended.
    virtual void stopEffect(AudioId) {}
    virtual void setEffectPaused(AudioId, bool /*paused*/) {}

    /// Holds everything still; afterwards what was paused before is paused yet.
    virtual void setSuspended(bool /*suspended*/) {}
};

/// The machine's sound card; null, with a log line, when there is none. Only one may be open at a time.
std::unique_ptr<AudioOutput> openSoundCard();

}  // namespace engine
