// The verb that hands the level on screen over to the bot.

#include <stdexcept>

#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/drive/Script.h"

namespace gametool {

namespace {

constexpr int kMovesEnoughToWin = 500;

// An expected outcome also changes how the bot plays: a win gets extra moves, a loss the losing
// strategy. A number sets only where to stop.
const Verb kPlay("play", [](Session& session, Words& words) {
    PlayOptions options;
    std::optional<Outcome> expected;
    if (words.isNumberNext()) {
        options.stopAfterMoves = words.integer();
    } else if (!words.atEnd()) {
        expected = words.choice({"win", "lose"}) == 0 ? Outcome::Won : Outcome::Lost;
    }
    if (expected == Outcome::Won) options.surplusMoves = kMovesEnoughToWin;
    if (expected == Outcome::Lost) options.strategy = Strategy::Losing;

    const PlayResult result = playOnScreen(session, options);
    // A stuck level fails in every form, while another outcome fails only if the script named a
    // different one.
    if (result.outcome == Outcome::Stuck || result.outcome != expected.value_or(result.outcome)) {
        throw std::runtime_error("the level was " + describe(result));
    }
});

}  // namespace

}  // namespace gametool
