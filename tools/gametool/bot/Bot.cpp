/*
 * Plays levels by sending touches to the real scene and stepping the session until there is an
 * outcome. playLevel clears the stage, seeds the game and opens the level, then hands over to
 * playOnScreen, which waits for the scene and runs a Player. The player's loop follows the
 * tutorial or takes a turn, then steps; its own step() wraps the session's and keeps the counters
 * of moves, score and progress from which getOutcome decides when to end. Moves are picked from
 * the legal ones, at random or by their rating.
 */
#include "tools/gametool/bot/Bot.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/config/GuideCfg.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/elements/MoveableSprite.h"
#include "game/level/GameLayer.h"
#include "game/level/GuideLayer.h"
#include "tools/gametool/bot/MoveRating.h"
#include "tools/gametool/session/LevelRun.h"

namespace gametool {

namespace {

// Game time without progress, counted in steps and not by the clock.
constexpr double kSecondsUntilStuck = 60;
/// A closing bonus lasts while its cascades make new specials, now and then for over a minute; one that outlasts this
/// never ends.
constexpr double kLongestBonus = 600;
/// Play begins while the target banner is still fading.
constexpr int kStepsOfFirstLook = 15;
/// Moves that rate closer than this are as good as each other.
constexpr float kIndifference = 0.3f;

/// One run of the bot on the level scene that is showing.
class Player {
public:
    Player(Session& session, GameLayer& scene, const PlayOptions& options)
        : session(session),
          scene(&scene),
          run(scene.getGameData()),
          options(options),
          dice(options.seed),
          surplusLeft(options.surplusMoves),
          movesSeen(run->getMoves()) {}

    PlayResult play() {
        while (!getOutcome()) {
            if (scene->getIsGuide()) {
                followTutorial();
            } else if (board() && board()->isAtRestAndTakingInput()) {
                takeTurn();
            }
            step();
        }
        return report(*getOutcome());
    }

private:
    CandyLayer* board() const { return scene->getPlayingCandyLayer(); }

    // The player steps the session through here alone, also within a touch, so that no change of
    // the move count is missed.
    void step() {
        session.step();
        ++steps;
        // A pending failure is called off while surplus moves are left, so that takeTurn gets the
        // chance to grant one.
        if (run->getWillFail() && surplusLeft > 0) run->setWillFail(false);
        // In the closing bonus no move is taken, and what it scores shows that it goes on.
        const bool hasScored = std::exchange(scoreSeen, run->getScore()) != run->getScore();
        const bool isInBonus = run->getGameStatus() == GameStatus::LastBonus;
        if (isInBonus && !bonusBegan) bonusBegan = steps;
        if (hasScored && isInBonus) noteProgress();
        if (run->getMoves() == movesSeen) return;
        // A rise counts as nothing: from 12 to 11 adds one move, from 11 to 16 adds none.
        if (!isInBonus) movesUsed += std::max(movesSeen - run->getMoves(), 0);
        movesSeen = run->getMoves();
        noteProgress();
    }

    double bonusSeconds() const { return bonusBegan ? (steps - *bonusBegan) * kStepSeconds : 0; }

    // The game has reacted, so the waiting time starts anew and the last move no longer counts as
    // untaken.
    void noteProgress() {
        lastProgress = steps;
        untakenMove.reset();
    }

    // Sets movesSeen along with the run, or step() would take the change for moves used. When
    // Losing cuts 20 moves to 1, that cut adds nothing to movesUsed.
    void setMoves(int moves) { run->setMoves(movesSeen = moves); }

    // The order matters: a win or a loss counts even if the bot has stopped, and a requested stop
    // comes before being stuck.
    std::optional<Outcome> getOutcome() const {
        const GameStatus status = run->getGameStatus();
        if (status == GameStatus::Won || (status == GameStatus::LastBonus && !options.playsBonus)) return Outcome::Won;
        if (status == GameStatus::Failed) return Outcome::Lost;
        if (hasStopped) return Outcome::Unfinished;
        if ((steps - lastProgress) * kStepSeconds > kSecondsUntilStuck) return Outcome::Stuck;
        // Scoring in the bonus renews lastProgress, so a bonus that goes on scoring needs a limit
        // of its own.
        if (bonusBegan && bonusSeconds() > kLongestBonus) return Outcome::Stuck;
        return std::nullopt;
    }

    void takeTurn() {
        if (run->getGameStatus() != GameStatus::Playing) return;
        // With two surplus moves, the run gets one when it reaches 0 and the other when that is
        // spent.
        if (run->getMoves() == 0 && surplusLeft > 0) {
            --surplusLeft;
            setMoves(1);
        }
        // Counts the turns on which the board is open and goes on at the fifteenth. The count is
        // not reset, so the delay comes once in a run.
        if (!scene->isBoardOpen() || ++stepsOpen < kStepsOfFirstLook) return;
        // The assignment is meant: getOutcome reads hasStopped. A limit of 0 stops before the
        // first move. Moves spent in the tutorial count too, but the limit is checked here and so
        // does not cut a tutorial short.
        if ((hasStopped = options.stopAfterMoves && movesUsed >= *options.stopAfterMoves)) return;
        if (options.strategy == Strategy::Losing) setMoves(1);

        // Without a legal move nothing is touched, and play() steps on until the board changes or
        // the run is stuck.
        const std::vector<Move> moves = legalMoves(*run->getCurrentGamePageData());
        if (!moves.empty()) makeMove(choose(moves));
    }

    // Needs at least one move. The rated strategies share one appraisal for all candidates, and
    // for Losing the sign turns the worst rating into the highest.
    Move choose(const std::vector<Move>& moves) {
        if (options.strategy == Strategy::Random) return moves[dice() % moves.size()];
        const Appraisal appraisal(*run);
        const float sign = options.strategy == Strategy::Losing ? -1 : 1;
        std::vector<float> ratings;
        for (const Move move : moves) {
            // Adds from 0 to just under 0.3; a draw of 500 adds 0.15. Ratings of 10.0 and 10.2 can
            // thus change places, but 10.0 and 10.5 cannot.
            const float whim = kIndifference * (dice() % 1000) / 1000;
            ratings.push_back(sign * rateMove(appraisal, move, run->getMoves()) + whim);
        }
        return moves[std::ranges::max_element(ratings) - ratings.begin()];
    }

    // Runs on each pass while the tutorial is on, and repeats its touch for the same step until
    // the game moves on.
    void followTutorial() {
        const GuideLayer* guide = scene->getGuideLayer();
        const GuideStepCfg* lesson = guide ? guide->getCurrentStep() : nullptr;
        if (!lesson || guide->isLock() || scene->getIsGuideLock()) return;
        if (!board()->isAtRestAndTakingInput()) return;
        // The same step comes by on many passes; only the first counts as progress and calls back.
        if (std::exchange(lessonSeen, lesson) != lesson) {
            noteProgress();
            if (options.beforeTutorialStep) options.beforeTutorialStep(guide->getCurrentStepIndex());
        }

        const TilePosList& cells = lesson->getSwapCandyPos();
        const std::vector<TilePosList>& lit = lesson->getAllLightPosArray();
        // The first and the last cell listed are the two ends of the swap.
        if (lesson->getGuideStepType() == GuideStepType::Swap && !cells.empty()) {
            makeScriptedMove({cells.front()->getCell(), cells.back()->getCell()});
        } else if (lesson->getGuideStepType() == GuideStepType::ChooseBooster && guide->boosterPositionCallback) {
            tap(guide->boosterPositionCallback(lesson->getGuideBoostID()));
        } else if (lesson->getGuideStepType() == GuideStepType::UseBooster && !lit.empty() && !lit[0].empty()) {
            tap(board()->getTileWorldPos(lit[0][0]->getCell()));
        } else {
            // Other steps, and those that lack the cells or callback they need, get a tap in the
            // middle of the screen.
            tap(winCenter());
        }
    }

    /// The game lets a tutorial go on after a swap that comes back, but such a step has taught nothing.
    void makeScriptedMove(Move move) {
        const std::vector<Move> moves = legalMoves(*run->getCurrentGamePageData());
        const auto isScripted = [move](Move legal) { return legal == move || legal == Move{move.to, move.from}; };
        // Noted before the check, so that a scripted move that is not legal still shows up among
        // the waits of a stuck run.
        untakenMove = move;
        if (std::ranges::any_of(moves, isScripted)) makeMove(move);
    }

    void makeMove(Move move) {
        // A piece takes no touch while it still bounces.
        const auto bounces = [this](Cell cell) {
            auto* piece = board()->getSprite<MoveableSprite>(cell);
            return piece && piece->getIsBoundingWithCheckAction();
        };
        while ((bounces(move.from) || bounces(move.to)) && !getOutcome()) step();
        if (options.beforeMove) options.beforeMove(movesUsed);

        // Set after the wait above, since progress during those steps would clear it.
        untakenMove = move;
        const Vec2 from = board()->getTileWorldPos(move.from);
        const Vec2 to = board()->getTileWorldPos(move.to);
        if (move.isDoubleTap()) {
            tap(from);
            tap(from);
        } else {
            // Each phase is followed by a step, so the swipe is spread over three of them.
            touch(TouchPhase::Began, from);
            touch(TouchPhase::Moved, to);
            touch(TouchPhase::Ended, to);
        }
    }

    void tap(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    void touch(TouchPhase phase, Vec2 point) {
        session.getHost().touch(phase, point);
        step();
    }

    PlayResult report(Outcome outcome) const {
        PlayResult result{outcome, movesUsed, run->getScore(), run->getStars()};
        for (const auto& [type, left] : run->getAllUnfinishedTargetItemMap()) result.ordersLeft += left;
        result.gameSeconds = steps * kStepSeconds;
        result.bonusSeconds = bonusSeconds();
        if (outcome == Outcome::Stuck) result.waits = listWaits();
        return result;
    }

    std::vector<std::string> listWaits() const {
        std::vector<std::string> waits = board() ? board()->listWaits() : std::vector<std::string>{"a board"};
        if (!scene->isBoardOpen()) {
            waits.push_back(format(
                "the board to open (status %d, %d moves left%s%s%s)", static_cast<int>(run->getGameStatus()),
                run->getMoves(), run->getWillWin() ? ", about to win" : "", run->getWillFail() ? ", about to fail" : "",
                run->getWillMoveTile() ? ", about to move on" : ""));
        }
        if (bonusBegan) waits.push_back(format("the end of the closing bonus, after %.0f s", bonusSeconds()));
        if (const GuideLayer* guide = scene->getGuideLayer()) {
            // The index counts from 0, so index 0 is reported as step 1.
            waits.push_back(format("the end of tutorial step %d", guide->getCurrentStepIndex() + 1));
        }
        if (untakenMove) {
            waits.push_back(format("the move from %d,%d to %d,%d to be taken", untakenMove->from.row,
                                   untakenMove->from.col, untakenMove->to.row, untakenMove->to.col));
        }
        if (waits.empty()) waits.emplace_back("a legal move");
        return waits;
    }

    Session& session;
    // Shares ownership, so that the scene can still be asked if the game lets go of it during a
    // step.
    const RefPtr<GameLayer> scene;
    const RefPtr<GameData> run;
    // Not a copy: the options must outlive the player.
    const PlayOptions& options;
    /// The bot's own, so that its choices take nothing from the game's draws.
    std::mt19937 dice;
    int surplusLeft;
    // Initialised from run, so it has to be declared after it.
    int movesSeen;
    int movesUsed = 0;
    int scoreSeen = 0;
    int steps = 0;
    int stepsOpen = 0;
    int lastProgress = 0;
    std::optional<int> bonusBegan;
    bool hasStopped = false;
    // Tells one step from the next by its address; it is not read through.
    const GuideStepCfg* lessonSeen = nullptr;
    std::optional<Move> untakenMove;
};

/// Leaves nothing of an earlier run that could draw a random number or cover the next one.
void clearTheStage(Session& session) {
    session.start();
    if (GameLayer* previous = rules().getCurrentGamelayer()) previous->exitGame(false);
    session.show([] { return make<Scene>(); });
    DataManager::currentUser()->setInterstitialADValue(0);
}

}  // namespace

PlayResult playLevel(Session& session, LevelCfg* level, const PlayOptions& options) {
    // Holds the level while the earlier run is torn down and until play is over.
    const RefPtr held(level);
    clearTheStage(session);
    // Comes after the clearing, whose draws must not shift the sequence, and before the opening,
    // so that draws made there already follow the seed.
    rng::seed(options.seed);
    openLevel(session, level);
    return playOnScreen(session, options);
}

PlayResult playOnScreen(Session& session, const PlayOptions& options) {
    const auto isShowing = [] { return rules().getCurrentGamelayer() && !director().isChangingScene(); };
    if (!session.waitUntil(isShowing)) throw std::runtime_error("no level is on screen");
    return Player(session, *rules().getCurrentGamelayer(), options).play();
}

const char* nameOf(Outcome outcome) {
    // In the order of Outcome, which serves as the index: Stuck is 2 and gives "stuck".
    constexpr std::array kNames{"won", "lost", "stuck", "unfinished"};
    return kNames[static_cast<int>(outcome)];
}

// Gives for instance "stuck after 3 moves with 900 points, waiting for: a legal move"; without
// waits the text ends after the points.
std::string describe(const PlayResult& result) {
    std::string text =
        format("%s after %d moves with %d points", nameOf(result.outcome), result.movesUsed, result.score);
    for (std::size_t i = 0; i < result.waits.size(); ++i) text += (i == 0 ? ", waiting for: " : "; ") + result.waits[i];
    return text;
}

}  // namespace gametool
