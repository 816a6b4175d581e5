#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

const TourStop kPlay("level", "play", [](Tour& tour) {
    std::string board;
    for (int row = 0; row < 9; ++row) board += "?????????\n";
    openLevel(tour, drawLevel({.pages = {{.board = board}},
                               .guests = {{TargetCollectType::Jelly, 12, RoleType::Rabbit}, {TargetCollectType::Nut, 6, RoleType::Panda}, {TargetCollectType::Jam, 6}}}));
    tour.wait(1.6);
    tour.picture("banner");
    waitUntilPlaying(tour);
    tour.wait(1);
    tour.picture("play");
});

}  // namespace
}  // namespace gametool
