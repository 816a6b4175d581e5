/*
 * Plays each tutorial level and takes pictures along the way. While globals are built, one stop
 * per tutorial is registered, named by its level in four digits. When the stop is visited,
 * walkThrough starts the level through playLevel, whose hook takes the pictures before each
 * tutorial step, and a last picture follows once playLevel returns.
 */
#include "engine/core/Text.h"
#include "game/board/GameController.h"
#include "game/config/DataConfig.h"
#include "game/level/GameLayer.h"
#include "game/level/GuideLayer.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/tour/Tour.h"
#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {
namespace {

/// The board as it starts, every step of its tutorial, and the board as the tutorial leaves it.
void walkThrough(Tour& tour, int level) {
    // Steps count from 0 but pictures from 1, as number 0 is kept for the bare board. Level 6 has
    // two steps and gives 0006-1, 0006-0, 0006-2 and 0006-end, in that order.
    const auto takePictures = [&](int step) {
        tour.wait(0.7);
        tour.picture(format("%04d-%d", level, step + 1));
        if (step > 0) return;
        GuideLayer* overlay = rules().getCurrentGamelayer()->getGuideLayer();
        // The bare board is taken only before the first step, by hiding the guide for one picture.
        // The guide must be shown again afterwards, or the later pictures would lack it.
        overlay->setVisible(false);
        tour.picture(format("%04d-0", level));
        overlay->setVisible(true);
    };
    playLevel(tour, DataConfig::shareInstance()->getLevelCfg(level),
              {.stopAfterMoves = 0, .beforeTutorialStep = takePictures});
    tour.picture(format("%04d-end", level));
}

// Building this vector is what registers the stops, through the TourStop constructor. The level is
// captured by value because the function runs long after the loop and its reference are gone.
const std::vector<TourStop> kStops = [] {
    std::vector<TourStop> stops;
    for (const Tutorial& tutorial : allTutorials()) {
        stops.emplace_back("tutorials", format("%04d", tutorial.level),
                           [level = tutorial.level](Tour& tour) { walkThrough(tour, level); });
    }
    return stops;
}();

}  // namespace
}  // namespace gametool
