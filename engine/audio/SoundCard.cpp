/*
 * Implements the audio output with SDL_mixer: one music stream, and a fixed set of channels for
 * effects. Loaded sounds are kept by path, and a voice beside each channel records which effect
 * was last started there. A sound's own pause and the suspension of the whole card are stored
 * apart and combined whenever either changes, so lifting one does not undo the other. Opening the
 * device comes first, and the card then owns its shutdown.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoiceCount = 32;

/// Plays through SDL_mixer, whose device must be open; it closes the device when it goes.
class SoundCard final : public AudioOutput {
public:
    SoundCard() { Mix_AllocateChannels(kVoiceCount); }

    ~SoundCard() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        // The sounds must be freed while the mixer is still open. Left to the members' own
        // destructors, that would happen after Mix_CloseAudio.
        tracks.clear();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadMusic(const std::string& path) override {
        MusicHandle& track = tracks[path];
        // A failed load leaves an empty handle, so a later call tries the file again.
        if (!track) track.reset(Mix_LoadMUS(path.c_str()));
        return track != nullptr;
    }

    void playMusic(const std::string& path, bool loop) override {
        // Mix_PlayMusic counts playings, so 1 is once, while Mix_PlayChannel below counts repeats,
        // so 0 is once. For both, -1 goes on for ever.
        Mix_PlayMusic(tracks[path].get(), loop ? -1 : 1);
        // Drops a pause left from the previous track, yet holds the new one at once if the card is
        // suspended.
        setMusicPaused(false);
    }

    void stopMusic() override { Mix_HaltMusic(); }

    void setMusicPaused(bool paused) override {
        musicPaused = paused;
        paused || suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    bool hasMusicEnded() const override { return Mix_PlayingMusic() == 0; }

    bool loadEffect(const std::string& path) override {
        ChunkHandle& chunk = effects[path];
        if (!chunk) chunk.reset(Mix_LoadWAV(path.c_str()));
        return chunk != nullptr;
    }

    void unloadEffect(const std::string& path) override { effects.erase(path); }

    bool playEffect(AudioId id, const std::string& path, bool loop, float volume) override {
        const int channel = chooseChannel();
        if (channel < 0) return false;
        Mix_Volume(channel, mixerVolume(volume));
        if (Mix_PlayChannel(channel, effects[path].get(), loop ? -1 : 0) < 0) return false;
        voices[channel] = {.id = id, .loops = loop};
        // Holds an effect that was started during a suspension until the suspension ends.
        applyPause(channel);
        return true;
    }

    void stopEffect(AudioId id) override {
        if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
    }

    void setEffectPaused(AudioId id, bool paused) override {
        const int channel = channelOf(id);
        if (channel < 0) return;
        voices[channel].paused = paused;
        applyPause(channel);
    }

    void setSuspended(bool suspend) override {
        suspended = suspend;
        setMusicPaused(musicPaused);
        for (int channel = 0; channel < kVoiceCount; ++channel) applyPause(channel);
    }

private:
    struct Free {
        void operator()(Mix_Music* track) const { Mix_FreeMusic(track); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using MusicHandle = std::unique_ptr<Mix_Music, Free>;
    using ChunkHandle = std::unique_ptr<Mix_Chunk, Free>;

    struct Voice {
        AudioId id = kInvalidAudioId;
        bool loops = false;
        bool paused = false;
    };

    // Scales to the mixer's whole steps: 0.5 of 128 gives 64.
    static int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

    /// A free channel, else that of the oldest effect that would end by itself; -1 if all loop.
    int chooseChannel() const {
        int oldest = -1;
        for (int channel = 0; channel < kVoiceCount; ++channel) {
            // A paused channel still counts as playing, so a paused effect does not lose its
            // channel as a free one.
            if (!Mix_Playing(channel)) return channel;
            // Ids grow with each effect, so the lowest is the oldest: among ids 7, 4 and 9, with 4
            // looping, 7 gives way.
            if (!voices[channel].loops && (oldest < 0 || voices[channel].id < voices[oldest].id)) oldest = channel;
        }
        return oldest;
    }

    int channelOf(AudioId id) const {
        const auto voice = std::ranges::find(voices, id, &Voice::id);
        // Unused voices carry kInvalidAudioId, so without this check that id would match one of
        // them. An ended effect is still found until its channel is taken again.
        return id == kInvalidAudioId || voice == voices.end() ? -1 : static_cast<int>(voice - voices.begin());
    }

    void applyPause(int channel) const {
        voices[channel].paused || suspended ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    std::map<std::string, MusicHandle> tracks;
    std::map<std::string, ChunkHandle> effects;
    std::array<Voice, kVoiceCount> voices;
    bool musicPaused = false;
    bool suspended = false;
};

}  // namespace

std::unique_ptr<AudioOutput> openSoundCard() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
        return std::make_unique<SoundCard>();
    }
    logLine(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    // Undoes the subsystem's start only if it succeeded, after the error text has been read.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
