/*
 * Lets sound requests through to the shared SoundEngine and turns track and effect ids into file
 * paths. General effects first pass a guard that goes by time, and button clicks pass one that
 * goes by the director's step. Match sounds and music go straight on. Both guards are held as
 * engine singletons, because SoundManager has no instance that could remember anything between
 * calls. The path lookups touch no state and answer an id without a file with an empty string.
 */
#include "game/app/SoundManager.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "game/app/SoundEngine.h"

namespace game {
namespace {

// Measured on the wall clock from the last time that the same effect was let through; other
// effects have times of their own.
constexpr float kRepeatGuardSeconds = 0.08f;
// playClearEffect adds 0 to 5 to Match1, so the six match effects must keep consecutive ids.
constexpr int kMatchSounds = 6;

/// In the order of SoundEffect, from 1.
constexpr std::array<std::string_view, 51> kEffectNames{"button_click",
                                                        "popup_click",
                                                        "effect_clear_row",
                                                        "effect_clear_bomb",
                                                        "match_1",
                                                        "match_2",
                                                        "match_3",
                                                        "match_4",
                                                        "match_5",
                                                        "match_6",
                                                        "Girl/GOOD",
                                                        "Girl/COOL",
                                                        "Girl/VANTREL",
                                                        "Girl/SUPERCOOL",
                                                        "Girl/GENIUS",
                                                        "Girl/YOU DID IT",
                                                        "effect_clear_butterfly",
                                                        "effect_clear_raninbow",
                                                        "effect_super_explode",
                                                        "effect_creation",
                                                        "win_star",
                                                        "jelly_claim",
                                                        "jam_spread",
                                                        "sryup_clear",
                                                        "cherry_claim",
                                                        "lolly_claim",
                                                        "wool_roll",
                                                        "wool_claim",
                                                        "giftbox_open",
                                                        "wrapper_clear",
                                                        "nut_clear",
                                                        "lock_clear",
                                                        "sryup_hard_clear",
                                                        "nut_clear",
                                                        "bonus_moves",
                                                        "props_use",
                                                        "game_success",
                                                        "game_fail",
                                                        "popup_click",
                                                        "unlock_level",
                                                        "tie_clear",
                                                        "coins_fly",
                                                        "coins",
                                                        "hammer",
                                                        "super_bomb",
                                                        "bomb_ready",
                                                        "special_swap",
                                                        "effect_clear_balloon",
                                                        "giftbox_open_new",
                                                        "OutOfMoves",
                                                        "PlayOn"};

/// Remembers when each effect was last let through.
class RepeatGuard {
public:
    // A refused request leaves the stored time alone, so a steady stream is thinned out and not
    // silenced. With requests at 0, 0.05 and 0.10 s, the first passes, the second is refused, and
    // the third passes because it is measured from 0.
    bool admits(SoundEffect effect) {
        const double now = engine::clocks::wall();
        // For an effect not seen before this stores the present time, which makes the elapsed time
        // 0; hence the need for isFirst below.
        const auto [entry, isFirst] = soundEffectTime.try_emplace(effect, now);
        // A clock that was set back must not silence the effect until it has caught up.
        const double elapsed = now - entry->second;
        // A negative difference passes too, and the next line then stores the earlier time, so the
        // guard works again from the new clock setting.
        if (!isFirst && elapsed >= 0 && elapsed < kRepeatGuardSeconds) return false;
        entry->second = now;
        return true;
    }

private:
    // Holds one entry for each effect asked for so far, so its size is bounded by the number of
    // different effects.
    std::map<SoundEffect, double> soundEffectTime;
};

/// A button and the action that it runs may both ask for the click, which would then be twice as loud.
class ClickGuard {
public:
    // Stores the present step and compares it with the one stored before, so one call passes per
    // step. If two calls come in step 7, the first finds another value and passes, and the second
    // finds 7 and is refused; in step 8 a call passes again.
    bool admits() {
        const auto step = engine::director().getStepCount();
        return std::exchange(lastStep, step) != step;
    }

private:
    // Empty until the first call. An empty optional differs from any number, so the first click
    // passes whatever the step count is.
    std::optional<std::uint64_t> lastStep;
};

// Asks for the instance on each call and keeps no pointer, so nothing here outlasts
// SoundEngine::end().
SoundEngine& sound() { return *SoundEngine::sharedInstance(); }

}  // namespace

// Leaves loop and volume at the engine's defaults: the track repeats at full volume.
void SoundManager::playMapBGM() { sound().playBackground(SoundBackground::Map); }

void SoundManager::playGameBGM() { sound().playBackground(SoundBackground::Game); }

void SoundManager::stopBGM() { sound().stopBackground(); }

// The guard notes the time before the engine is asked, so a request counts as let through even if
// the engine then plays nothing.
void SoundManager::playEffect(SoundEffect effect) {
    if (engine::singleton<RepeatGuard>().admits(effect)) sound().playEffect(effect);
}

// This path does not touch RepeatGuard: clicks in two successive steps both pass, however close in
// time they are.
void SoundManager::playButtonEffect() {
    if (engine::singleton<ClickGuard>().admits()) sound().playEffect(SoundEffect::ButtonClick);
}

// Steps outside 1 to 6 take the nearest end: 0 gives offset 0 and thus Match1, 3 gives offset 2,
// and 9 is cut to 6 and gives offset 5. No guard stands before this call, so quick steps of a
// cascade are not dropped.
void SoundManager::playClearEffect(int step) {
    const int offset = std::clamp(step, 1, kMatchSounds) - 1;
    sound().playEffect(static_cast<SoundEffect>(static_cast<int>(SoundEffect::Match1) + offset));
}

void SoundManager::preloadEffects() { sound().preloadEffect(SoundEffect::ButtonClick); }

// The two closing sounds are loaded with the music, so that they are ready when the level ends.
void SoundManager::preloadGameBGM() {
    sound().preloadBackground(SoundBackground::Game);
    sound().preloadEffect(SoundEffect::GameSuccess);
    sound().preloadEffect(SoundEffect::GameFail);
}

// None and any other value without a track give an empty path, which a caller has to expect.
std::string SoundManager::fileWithSoundBackground(SoundBackground background) {
    switch (background) {
        case SoundBackground::Map: return "Sound/BG/main.mp3";
        case SoundBackground::Game: return "Sound/BG/game.mp3";
        default: return {};
    }
}

// Ids count from 1 and the table from 0: id 1 reads entry 0 and gives
// "Sound/EffectOgg/button_click.ogg", and id 51 reads the last entry. Several ids share a file,
// such as 31 and 34 with "nut_clear", so a path does not tell which effect it came from.
std::string SoundManager::fileWithSoundEffect(SoundEffect effect) {
    const int id = static_cast<int>(effect);
    // Must come before the table is read, which has no bounds check of its own. std::ssize is
    // signed, so the comparison with an int id mixes no signedness.
    if (id < 1 || id > std::ssize(kEffectNames)) return {};
    return "Sound/EffectOgg/" + std::string(kEffectNames[id - 1]) + ".ogg";
}

}  // namespace game
