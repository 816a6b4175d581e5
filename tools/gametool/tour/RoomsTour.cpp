/*
 * Photographs every room bare and then in each style, with one stop per room id. Consent is given
 * and the stories are marked as played first, so that neither covers the room.
 */
#include "engine/core/Text.h"
#include "game/config/ConfigConstants.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/tour/Tour.h"
#include "vantrel2d/service/VLResValues.h"

namespace gametool {
namespace {

constexpr float kOffsetOfTheMiddle = -1200;
constexpr int kStyles = 3;
constexpr ScenarioID kLastStory = 30;

void visitRoom(Tour& tour, int id) {
    DataManager::sharedAppInfo()->setIsGDPR(true);
    RoomData& room = moveIntoRoom(id);
    for (ScenarioID story = 1; story <= kLastStory; ++story)
        DataManager::currentUser()->getCareerData()->setScenarioPlayed(story);
    // Style 0 leaves the room unfurnished and has to come first, as nothing takes the furniture
    // out again. Room 3 gives 03-bare, then 03-style1 to 03-style3.
    for (int style = 0; style <= kStyles; ++style) {
        if (style > 0) furnishRoom(room, style);
        // Set again before each showing, so that all pictures share one view.
        room.setContentOffsetX(px(kOffsetOfTheMiddle));
        tour.show([&] { return BuildMainLayer::scene(0, &room); });
        tour.picture(style == 0 ? format("%02d-bare", id) : format("%02d-style%d", id, style));
    }
}

const std::vector<TourStop> kStops = [] {
    std::vector<TourStop> stops;
    for (int id = 1; id <= kGameTotalRoomNum; ++id)
        stops.emplace_back("rooms", format("%02d", id), [id](Tour& tour) { visitRoom(tour, id); });
    return stops;
}();

}  // namespace
}  // namespace gametool
