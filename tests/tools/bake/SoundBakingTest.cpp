/*
 * Checks the path from one line of score text to encoded sound. Each test gets a Score from
 * scoreOf, which parses and reads the text, then judges its notes, its refusal, the rendered
 * samples or the encoded bytes.
 */
#include <gtest/gtest.h>

#include "tools/bake/sound/Synthesis.h"
#include "tools/bake/source/Palettes.h"
#include "tools/bake/source/Texts.h"

namespace bake {
namespace {

Score scoreOf(const std::string& source) {
    const Palettes palettes;
    const Texts texts;
    return readScore(parseStatements(source, "test.sound")[0], Scope(palettes, texts), Recipes());
}

TEST(SoundBaking, NotesKeepTimeWithTempoRestsAndSwing) {
    const Score score = scoreOf("sound a.ogg tempo=120 swing=.2: play harp C4 F#4 - Bb3+D4*2! at=2 shift=12");
    const Phrase& phrase = score.phrases.at(0);
    EXPECT_DOUBLE_EQ(phrase.start, 1);
    // At tempo 120 a beat lasts 0.5 s, so at=2 starts the phrase at 1. Steps of 0.25 s with swing
    // .2 last 0.3 and 0.2 by turns, so the rest fills 0.5 to 0.8, where both chord notes begin. C4
    // is 60 + 12 = 72.
    const std::pair<double, int> expected[] = {{0, 72}, {0.3, 78}, {0.8, 70}, {0.8, 74}};
    ASSERT_EQ(phrase.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(phrase.notes[i].start, expected[i].first, 1e-9) << i;
        EXPECT_EQ(phrase.notes[i].key, expected[i].second) << i;
    }
}

TEST(SoundBaking, MistakesInAScoreAreRefused) {
    for (const std::string voice :
         {"play harp C4*7 | D4", "play harp H4", "play kazoo C4", "sine 440", "sine 0 1", "sine 440 1 loud=2", "hum"}) {
        EXPECT_THROW(scoreOf("sound a.ogg: " + voice), SourceError) << voice;
    }
}

TEST(SoundBaking, WhatRingsOverTheEndOfALoopSoundsAtItsStart) {
    const Mono left = renderScore(scoreOf("sound a.mp3 loop=1 room=0: sine 440 .4 at=.8 decay=0"))[0];
    ASSERT_EQ(left.size(), samplesIn(1));
    // The tone runs from 0.8 to 1.2 s, so its last 0.2 s wrap to the start; 0.4 to 0.7 s, tested
    // next, lies between that tail and the onset.
    EXPECT_GT(loudestLevel(std::span(left).first(samplesIn(0.05)), 0.05), 0.05);
    EXPECT_LT(loudestLevel(std::span(left).subspan(samplesIn(0.4), samplesIn(0.3)), 0.05), 0.001);
}

TEST(SoundBaking, TheSameScoreGivesTheSameBytes) {
    const Score score = scoreOf("sound a.ogg: noise 900 .1 grains=99; play marimba C5");
    for (const std::string path : {"a.ogg", "a.mp3"}) {
        EXPECT_TRUE(encodeSound(renderScore(score), path) == encodeSound(renderScore(score), path)) << path;
    }
}

}  // namespace
}  // namespace bake
