#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/showcase/Showcase.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

/// Enough to charge, fill or chip most kinds.
constexpr int kMovesBetweenPictures = 2;

void visit(Tour& tour, Showcase showcase) {
    // A last guest who wants more than these moves can bring, so that the second picture is not of a win.
    showcase.level.guests.push_back({game::TargetCollectType::Jelly, 99});
    startLevel(tour, drawLevel(showcase.level));
    tour.wait(1);
    tour.picture(showcase.name);
    playOnScreen(tour, {.stopAfterMoves = kMovesBetweenPictures});
    tour.wait(2);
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
