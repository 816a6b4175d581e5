// The level screen: its shop and display, the floor of its board, its banners and its panels.

#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/BeginTargetAlert.h"
#include "game/level/GameLayer.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

using enum TargetCollectType;

// Ends each row with a line break, the last one too, so a count of 9 gives nine lines. A count of
// zero gives an empty board.
std::string rowsOf(const std::string& row, int count) {
    std::string board;
    for (int i = 0; i < count; ++i) board += row + "\n";
    return board;
}

// Returns a new drawing at each call, so a stop can change its guests or id without touching the
// shop of another stop.
LevelDrawing sweetShop() {
    return {.pages = {{.board = R"(
                # ? ? ? # ? ? ? #
                ? ? r ? ? ? ? y ?
                ? ? ? - ? ? ? ? ?
                ? b ? ? ? ? * ? ?
                ? ? ? ? @ ? ? g ?
                ? ? ^ ? ? ? ? ? ?
                # ? ? ? p ? ? ? #
                # # ? ? ? ? ? # #
                # # # ? ? ? # # #)"}},
            .guests = {{RedCandy, 58, RoleType::Rabbit}, {BlueCandy, 45, RoleType::Panda}, {GreenCandy, 20}},
            .moves = 24,
            .stars = {1000, 3000, 6000}};
}

/// One more move, and a picture a moment after it has scored, while its points rise.
void pictureWhilePointsRise(Tour& tour) {
    // A reference, not a copy, so that the score read after each step is the current one.
    const GameData& run = *rules().getCurrentGameData();
    const int scoreBefore = run.getScore();
    // Minus one means that the move has not scored yet. From the first change of the score on,
    // this counts steps.
    int stepsSinceScoring = -1;
    // The wrapper runs around each step while the bot plays, which lets a picture be taken in the
    // middle of a move.
    tour.wrapSteps([&](const std::function<void()>& step) {
        step();
        if (stepsSinceScoring < 0 && run.getScore() != scoreBefore) stepsSinceScoring = 0;
        // Compares before it adds, so the scoring step itself counts as 0 and the picture falls on
        // the twelfth step after it. The count then goes on to 13, so there is no second picture.
        if (stepsSinceScoring >= 0 && stepsSinceScoring++ == 12) tour.picture("points");
    });
    playOnScreen(tour, {.stopAfterMoves = 1});
    // The wrapper refers to local variables of this function, so it has to be removed before they
    // go out of scope.
    tour.wrapSteps(nullptr);
    tour.wait(2);
}

const TourStop kPlay("level", "play", [](Tour& tour) {
    DataManager::currentUser()->getPropData(BoostID::Hammer)->addNumber(3);
    // Opens the level without waiting for play to begin, as the banner comes before that.
    openLevel(tour, drawLevel(sweetShop()));
    tour.wait(1.6);
    tour.picture("banner");
    waitUntilPlaying(tour);
    tour.picture("start");

    tour.tap("booster4");
    tour.wait(0.5);
    tour.picture("hammer");
    // A second tap on the same button puts the hammer down again, so that the bot's moves are
    // plain swaps.
    tour.tap("booster4");

    playOnScreen(tour, {.stopAfterMoves = 3});
    tour.wait(2);
    tour.picture("play");
    pictureWhilePointsRise(tour);
    tour.tap("pause");
    tour.wait(0.6);
    tour.picture("pause");
});

const TourStop kFloor("level", "floor", [](Tour& tour) {
    // The legend turns a symbol into a cell that starts with a question mark, like the plain
    // cells, plus a tile. A symbol used on the board for a special tile needs its entry there.
    const PageDrawing page{.board = R"(
                ?  ?  ?  ?  ?  #  ?  ?  ?
                ?  >  >  v  ?  #  ?  ?  ?
                ?  A  #  v  ?  #  ?  ?  ?
                ?  A  <  <  ?  #  I  ?  X
                ?  ?  ?  ?  ?  #  #  #  #
                S  >  >  >  E  #  O  ?  ?
                ?  ?  ?  ?  ?  #  ?  ?  ?
                #  #  #  #  #  #  ?  ?  ?
                L  T  T  T  T  #  X  X  X)",
                           .legend = {{">", "?+t:ct13"},
                                      {"v", "?+t:ct23"},
                                      {"<", "?+t:ct33"},
                                      {"A", "?+t:ct03"},
                                      {"S", "?+t:ct1vr05vc043"},
                                      {"E", "?+t:ct1tr05tc003"},
                                      {"I", "?+t:xr05xc063"},
                                      {"O", "?+t:er03ec063"},
                                      {"X", "?+t:2"},
                                      {"L", "?+t:o4i41"},
                                      {"T", "?+t:o4i43"}},
                           .tileRefills = {{{0, 2}, {.chances = {{SpecialRepairType::Bomb, 10}}}},
                                           {{0, 7}, {.chances = {{SpecialRepairType::Jelly, 50}}}}}};
    startLevel(tour, drawLevel({.pages = {page}, .guests = {{Jelly, 20, RoleType::Chick}}}));
    tour.wait(0.5);
    tour.picture("wind");
    tour.wait(2.6);
    tour.picture("floor");
});

const TourStop kPages("level", "pages", [](Tour& tour) {
    // Fourteen rows are more than a board of nine shows at once. The second checkpoint starts at
    // row 5, from where the last nine rows, 5 to 13, remain.
    const PageDrawing tall{
        .board = rowsOf("?????????", 14),
        .checkpoints = {{{0, 0}, ConditionType::GuestLeft, 0}, {{5, 0}, ConditionType::GuestLeft, 1}}};
    const PageDrawing beside{.board = rowsOf("#???????#", 9), .position = GamePagePos::Right};
    GameLayer* scene = openLevel(
        tour,
        drawLevel({.pages = {tall, beside},
                   .guests = {{RedCandy, 9}, {BlueCandy, 9, RoleType::Panda, 1}, {GreenCandy, 9, RoleType::Chick, 2}},
                   .guestsAtOnce = 1}));
    // Waits for the moment when the middle cell is still far to the right: with a screen centre at
    // 400, beyond 600. The page is tested first, so no cell is asked for before there is a page.
    tour.waitUntil([&] { return scene->getPlayingPage() && cellPoint({4, 4}).x > 1.5f * scene->getContentCenter().x; });
    tour.picture("pages");
    waitUntilPlaying(tour);
    tour.picture("checkpoint");
});

const TourStop kBoosters("level", "boosters", [](Tour& tour) {
    LevelDrawing level = sweetShop();
    level.id = 7;
    // Picks the boosters on the level's own data through the callback, without going through the
    // dialog before a level.
    openLevel(tour, drawLevel(level), [](GameData& run) {
        for (const BoostID booster : {BoostID::RandomSpecials, BoostID::SuperCake, BoostID::DoubleMissile}) {
            run.selectBooster(booster, true);
        }
    });
    // Waits for the effect itself and counts the short delay from there, so the picture does not
    // depend on how long the opening takes.
    tour.waitFor("BoosterEffectLayer");
    tour.wait(0.42);
    tour.picture("boosters");
    waitUntilPlaying(tour);
    tour.wait(2);
    tour.tap("booster5");
    tour.wait(0.3);
    tour.picture("locked");
});

const TourStop kWords("level", "words", [](Tour& tour) {
    // Held in a RefPtr because the level is used twice, for the shop and later for the target
    // dialog, and both get only a raw pointer.
    const RefPtr<LevelCfg> level = drawLevel(sweetShop());
    GameLayer* scene = startLevel(tour, level.get());
    // Called directly, so the message shows although the board still has moves.
    scene->showNomatches(true);
    tour.wait(0.5);
    tour.picture("nomatches");
    tour.wait(0.8);
    tour.picture("reshuffle");
    tour.wait(1);
    make<BeginTargetAlert>(level.get())->showInNode(scene);
    tour.wait(1);
    tour.picture("targets");
});

const TourStop kWin("level", "win", [](Tour& tour) {
    // Opened before the level starts, so that the win ends with coins going into the piggy bank.
    DataManager::currentUser()->getPigData()->setPigOpened(true);
    LevelDrawing level = sweetShop();
    // A single small order lets the bot win within a few moves, while the board stays that of the
    // sweet shop.
    level.guests = {{RedCandy, 3, RoleType::Rabbit}};
    startLevel(tour, drawLevel(level));
    // The bot leaves the bonus alone, so the finale is still to come and the waits below can step
    // through it.
    playOnScreen(tour, {.playsBonus = false});
    tour.waitFor("levelcomplete");
    // Counted from the banner's arrival, the four pictures fall at 0.15, 0.9, 1.95 and 3.1
    // seconds.
    tour.wait(0.15);
    tour.picture("complete-opening");
    tour.wait(0.75);
    tour.picture("complete");
    tour.wait(1.05);
    tour.picture("complete-leaving");
    tour.wait(1.15);
    tour.picture("bonus");
    // The piggy bank follows the bonus, whose length can vary, so this waits for the layer and not
    // for a fixed time.
    tour.waitFor("PigCoinLayer", 60);
    tour.wait(1.55);
    tour.picture("piggy");
    tour.wait(2);
    tour.picture("piggy-total");
});

}  // namespace
}  // namespace gametool
