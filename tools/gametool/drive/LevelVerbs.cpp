// The verbs that open a level and hand it over to the bot.

#include <stdexcept>

#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/drive/Facts.h"
#include "tools/gametool/drive/Script.h"
#include "tools/gametool/session/LevelRun.h"

namespace gametool {

namespace {

// Goes to the bot as surplus moves for "play win" only; the other forms keep the default of
// `PlayOptions`.
constexpr int kMovesEnoughToWin = 500;

// Reads 0 while no level is running, so 0 alone does not tell a level without moves from no level.
int movesLeft(UserData&) {
    const GameData* run = rules().getCurrentGameData();
    return run ? run->getMoves() : 0;
}

const Fact kLevelFacts[] = {
    {"moves", movesLeft},
    {"booster-videos", &UserData::getTodayWatchVideoForPreBoosterTimes},
    {"playon-videos", &UserData::getTodayWatchVideoForPlayOnTimes},
};

const Verb kLevel("level", [](Session& session, Words& words) { openLevel(session, words.integer()); });

// "play 5" stops after five moves, "play win" and "play lose" demand that outcome, and "play"
// alone takes the level as it comes.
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
    // With nothing expected, the outcome is compared with itself, so only a stuck level fails.
    if (result.outcome == Outcome::Stuck || result.outcome != expected.value_or(result.outcome)) {
        throw std::runtime_error("the level was " + describe(result));
    }
});

}  // namespace

}  // namespace gametool
