#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/gametool/session/Session.h"

namespace game {
class LevelCfg;
}

namespace gametool {

enum class Strategy {
    Greedy,  ///< The move that looks best, as a decent player would choose it.
    Random,  ///< Any legal move.
    Losing,  ///< Once no tutorial runs: throws away all moves but one, and makes the worst of that.
};

enum class Outcome {
    Won,
    Lost,
    Stuck,       ///< Neither took a move nor ended for a minute of game time, or its closing bonus never ends.
    Unfinished,  ///< Stopped after the moves that were asked for.
};

struct PlayOptions {
    Strategy strategy = Strategy::Greedy;
    std::uint32_t seed = 1;
    /// Moves that are granted one by one when the level's own run out. A win with them scores no moves left.
    int surplusMoves = 0;
    std::optional<int> stopAfterMoves;
    /// Without the closing bonus a win is much quicker, but its score lacks what the bonus clears.
    bool playsBonus = true;
    /// Called with the board at rest, and with the number of moves made so far.
    std::function<void(int)> beforeMove;
    /// Called once for each step of the tutorial, with its index, before the bot does what it asks.
    std::function<void(int)> beforeTutorialStep;
};

struct PlayResult {
    Outcome outcome = Outcome::Stuck;
    /// Surplus moves included.
    int movesUsed = 0;
    int score = 0;
    int stars = 0;
    /// How many pieces the guests still wanted.
    int ordersLeft = 0;
    double gameSeconds = 0;
    /// Of those, how long the closing bonus ran.
    double bonusSeconds = 0;
    /// For a stuck run, what it was waiting for.
    std::vector<std::string> waits;

    friend bool operator==(const PlayResult&, const PlayResult&) = default;
};

/// Plays a level on the real scene, by touches and following its tutorial, up to the moment of the win or the loss.
/// A session may play any number of runs: each depends only on its level and its options.
PlayResult playLevel(Session& session, LevelCfg* level, const PlayOptions& options = {});

/// The same for the level that is on screen or on its way there, from wherever it stands. The seed is the bot's alone.
PlayResult playOnScreen(Session& session, const PlayOptions& options = {});

const char* nameOf(Outcome outcome);
/// One line: "won after 12 moves with 8400 points", or what a stuck run waits for.
std::string describe(const PlayResult& result);

}  // namespace gametool
