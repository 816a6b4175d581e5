#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/showcase/Showcase.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

/// Enough to charge, fill or chip most kinds, and too few to finish them.
constexpr int kMovesBetweenPictures = 3;

void visit(Tour& tour, const Showcase& showcase) {
    startLevel(tour, drawLevel(showcase.level));
    tour.wait(1);
    tour.picture(showcase.name);
    playOnScreen(tour, {.stopAfterMoves = kMovesBetweenPictures});
    tour.wait(1);
    tour.picture(showcase.name + "-played");
}

const std::vector<TourStop> kStops = [] {
    std::vector<TourStop> stops;
    for (const Showcase& showcase : allShowcases())
        stops.emplace_back("elements", showcase.name, [showcase](Tour& tour) { visit(tour, showcase); });
    return stops;
}();

}  // namespace
}  // namespace gametool
