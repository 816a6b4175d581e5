/*
 * Pictures the pieces of the board, at rest and in motion. Each stop draws a level from text,
 * starts it and lets it settle, then makes a swap where something should happen and takes pictures
 * at set moments. Cells are given as row and column from zero, so the swaps must agree with the
 * rows drawn in the text.
 */
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

void startBoard(Tour& tour, std::string board) {
    LevelDrawing level;
    level.pages.emplace_back().board = std::move(board);
    level.guests = {{TargetCollectType::Jelly, 40}};
    startLevel(tour, drawLevel(level));
    // The board must have come to rest before a swap or a picture.
    tour.wait(2);
}

/// A whole board of idle candies with these three rows in its middle.
std::string amidCandies(const std::string& rows) {
    // Three rows above and three below make nine, so the rows passed in are numbers 3 to 5.
    const std::string three = "_ _ _ _ _ _ _ _ _/_ _ _ _ _ _ _ _ _/_ _ _ _ _ _ _ _ _";
    return three + "/" + rows + "/" + three;
}

/// Takes numbered pictures of something that is going on.
void film(Tour& tour, const std::string& name, std::initializer_list<double> waits) {
    // Each wait starts where the last one ended: 0.02, 0.25, 0.2 and 0.2 give pictures at about
    // 0.02, 0.27, 0.47 and 0.67 seconds.
    int number = 0;
    for (double seconds : waits) {
        tour.wait(seconds);
        tour.picture(name + "-" + std::to_string(++number));
    }
}

const TourStop kCandies("elements", "candies", [](Tour& tour) {
    startBoard(tour, R"(R Y B G P W R Y B
                        b g p r y e1401 b g p
                        _ _ - | * ^ @ _ _
                        _ _ _ _ _ _ _ _ _
                        l1101 l1201 l1301 l1501 l1601 l1e1101 l1e316 w1101 w1e116
                        l2301 l2501 l2601 l2101 l2201 l2e1301 l2e416 w2201 w2e516
                        _ _ _ _ _ _ _ _ _
                        _ _ _ _ _ _ _ _ _
                        _ _ _ _ _ _ _ _ _)");
    tour.tap(cellPoint({7, 4}));
    tour.picture("candies");
});

const TourStop kBelt("elements", "belt", [](Tour& tour) {
    startBoard(tour, amidCandies("_ _ _ _ R _ _ _ _/_ _ R R B _ _ _ _/"
                                 "_ _+t:ct1vr05vc053 _+t:ct13 _+t:ct13 _+t:ct13 _+t:ct1tr05tc013 _ _ _"));
    // Brings the R of row 3 down in place of the B, which makes three in a row at columns 2 to 4
    // of row 4.
    swapCells(tour, {3, 4}, {4, 4});
    // The belt moves some time after the swap, so the pictures are timed from its start.
    tour.waitUntil([] { return rules().getPlayingCandyLayer()->isConveying(); });
    film(tour, "belt", {0.1, 0.2});
});

const TourStop kBirth("elements", "birth", [](Tour& tour) {
    startBoard(tour, amidCandies("_ _ _ _ R _ _ _ _/_ _ R R B R R _ _/_ _ _ w1101 _ w2101 _ _ _"));
    // Asked for directly, without waiting for the game to offer a hint.
    rules().getPlayingCandyLayer()->showHint();
    tour.wait(0.7);
    tour.picture("hint");
    // The R from above closes the gap between two pairs, which makes five in a row.
    swapCells(tour, {3, 4}, {4, 4});
    film(tour, "birth", {0.02, 0.25, 0.2, 0.2});
});

TourStop firingStop(const std::string& name, const std::string& special, double lastWait) {
    // Captures by value, since the stop runs long after these parameters are gone.
    return TourStop("elements", name, [=](Tour& tour) {
        startBoard(tour, amidCandies("_ _ _ _ _ _ _ _ _/_ _ l1101 " + special + " _ _ l2301 _ _/_ _ _ _ _ _ _ _ _"));
        // Swaps the special piece at column 3 with the idle candy to its right.
        swapCells(tour, {4, 3}, {4, 4});
        film(tour, name, {0.3, 0.2, 0.25, lastWait});
    });
}

const TourStop kStripe = firingStop("stripe", "-", 0.2);
const TourStop kBomb = firingStop("bomb", "*", 0.2);
const TourStop kMissile = firingStop("missile", "^", 0.4);
const TourStop kRainbow = firingStop("rainbow", "@", 0.65);

}  // namespace
}  // namespace gametool
