/*
 * Plays the sound files that SoundManager names and also decodes them into samples, to measure
 * loudness, length and the joint of the looped music. The fixture opens a sound card on SDL's
 * dummy driver before each test and destroys the engine's singletons after it, so playing and
 * decoding use the same open mixer. decode() turns a file into its left channel, and peak()
 * reduces a stretch of it to one number that the tests hold against limits.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/app/SoundManager.h"

namespace game {
namespace {

constexpr std::size_t kRate = 44100;
using Samples = std::vector<double>;

/// The baked sounds, through the decoders that play them, on a sound card that goes nowhere.
class SoundAssets : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it must be set before the card is
        // opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto card = engine::openSoundCard();
        ASSERT_NE(card, nullptr);
        engine::audio().setOutput(std::move(card));
    }
    ~SoundAssets() override { engine::destroySingletons(); }

    /// The left channel; empty if the file does not decode.
    static Samples decode(const std::string& file) {
        // Mix_LoadWAV converts to the format of the open device, so it needs the card from
        // SetUp(). If it fails, the pointer is null and the deleter is not called.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV(engine::files::fullPath(file).c_str()), Mix_FreeChunk);
        // alen counts bytes. A frame of two 16-bit samples takes 4, so 176400 bytes give 44100
        // samples; this holds only for a 16-bit stereo device.
        Samples samples(chunk ? chunk->alen / 4 : 0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Left and right alternate, so frame i has its left sample at 2 * i. A raw value of
            // -16384 becomes -0.5.
            samples[i] = reinterpret_cast<const Sint16*>(chunk->abuf)[2 * i] / 32768.0;
        }
        return samples;
    }

    static double peak(std::span<const double> samples) {
        double most = 0;
        for (const double sample : samples) most = std::max(most, std::abs(sample));
        return most;
    }
};

TEST_F(SoundAssets, EveryEffectPlaysAndIsNeitherSilentNorClippedNorCutOff) {
    for (int id = 1; id <= static_cast<int>(SoundEffect::PlayOn); ++id) {
        const std::string file = SoundManager::fileWithSoundEffect(static_cast<SoundEffect>(id));
        EXPECT_NE(engine::audio().playEffect(file), engine::kInvalidAudioId) << file;
        const Samples samples = decode(file);
        // 44100 / 20 is 2205 samples, or 50 ms. The check is fatal because last(32) below needs at
        // least 32 samples.
        ASSERT_GT(samples.size(), kRate / 20) << file;
        EXPECT_GT(peak(samples), 0.1) << file;
        EXPECT_LT(peak(samples), 0.9) << file;
        // A sound cut off in mid-wave would still be loud in its last 32 samples, which last under
        // a millisecond.
        EXPECT_LT(peak(std::span(samples).last(32)), 0.005) << file;
    }
}

TEST_F(SoundAssets, TheMusicLastsAMinuteAndJoinsWithoutGapOrClick) {
    for (const SoundBackground track : {SoundBackground::Map, SoundBackground::Game}) {
        const std::string file = SoundManager::fileWithSoundBackground(track);
        engine::audio().playMusic(file, true);
        EXPECT_TRUE(engine::audio().isMusicPlaying()) << file;
        const Samples samples = decode(file);
        ASSERT_GE(samples.size(), 60 * kRate) << file;
        EXPECT_GT(peak(samples), 0.1) << file;
        EXPECT_LT(peak(samples), 0.9) << file;

        // An encoder's padding would show as silence at either end, and a bad join as a step unlike those near it.
        const auto start = std::span(samples).first(256), end = std::span(samples).last(256);
        EXPECT_GT(std::min(peak(start), peak(end)), 0.005) << file;
        // The jump from the last sample back to the first may be no larger than the largest step
        // within the 256 samples at either end. If that step is 0.02, a track ending at 0.10 may
        // restart at 0.115 but not at 0.15.
        double steepest = 0;
        for (const auto side : {start, end}) {
            for (std::size_t i = 1; i < side.size(); ++i)
                steepest = std::max(steepest, std::abs(side[i] - side[i - 1]));
        }
        EXPECT_LE(std::abs(start.front() - end.back()), steepest) << file;
    }
}

TEST_F(SoundAssets, AGarbledOrMissingFileIsReportedOnceAndPlaysNothing) {
    const engine::TemporaryFolder folder;
    const engine::LogCapture log;
    ASSERT_TRUE(engine::files::write(folder.path() + "garbled.ogg", "OggS and then nonsense"));
    // The first name comes twice to show that its count in the log stays at 1 when the file is
    // asked for again.
    for (const std::string name : {"garbled.ogg", "garbled.ogg", "missing.ogg"}) {
        EXPECT_EQ(engine::audio().playEffect(folder.path() + name), engine::kInvalidAudioId);
        EXPECT_EQ(log.count(name), 1);
    }
    engine::takeMissingAssets();
}

}  // namespace
}  // namespace game
