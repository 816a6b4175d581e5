#pragma once

#include <string>

#include "game/app/SoundEffect.h"

namespace game {

/// The game's front to its sounds: it knows their files and keeps a burst of one effect from piling up.
class SoundManager {
public:
    SoundManager() = delete;

    static void playMapBGM();
    static void playGameBGM();
    static void stopBGM();

    /// Plays an effect, unless the same one started less than 0.08 s ago.
    static void playEffect(SoundEffect effect);
    static void playButtonEffect();
    /// Plays the match sound of a cascade's step, 1 to 6; the later the step, the higher the note.
    static void playClearEffect(int step);
    /// Combos have no sound beyond their matches and the praise.
    static void playComboEffects() {}

    static void preloadEffects();
    /// Preloads the level's music and the sounds of winning and losing.
    static void preloadGameBGM();

    /// The file of a track or an effect; empty for an id that has none.
    static std::string fileWithSoundBackground(SoundBackground background);
    static std::string fileWithSoundEffect(SoundEffect effect);
};

}  // namespace game
