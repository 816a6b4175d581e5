// The guests, the specials at work and the tutorial overlay.

#include "game/config/GuideCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/ConstantRes.h"
#include "game/level/GameLayer.h"
#include "game/level/GuideLayer.h"
#include "game/level/RolesLayer.h"
#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/tour/Tour.h"
#include "vantrel2d/value/VLJson.h"

namespace gametool {
namespace {

using enum TargetCollectType;

/// A full board with `middle` in the fifth row; the row starts in the fourth column.
GameLayer* openShop(Tour& tour, const std::string& middle, std::vector<Guest> guests, int moves = 20) {
    // Four rows of nine empty cells, used above and below the fifth row, so the board comes to
    // nine rows.
    const std::string rows = "_________/_________/_________/_________";
    // The middle text starts after three blanks and is padded to six, so RRBR becomes ___RRBR__.
    // It may hold at most six characters, as the subtraction is unsigned and would wrap round to a
    // huge count for seven.
    const std::string board = rows + "/___" + middle + std::string(6 - middle.size(), '_') + "/" + rows;
    GameLayer* scene =
        startLevel(tour, drawLevel({.pages = {{.board = board}}, .guests = std::move(guests), .moves = moves}));
    tour.wait(1);
    return scene;
}

const TourStop kGuests("level", "guests", [](Tour& tour) {
    openShop(tour, "RRBR",
             {{RedCandy, 3, RoleType::Rabbit}, {BlueCandy, 120, RoleType::Panda}, {Jelly, 8, RoleType::Chick}});
    tour.picture("guests");
    // Columns count from zero, so RRBR fills columns 3 to 6 with the blue candy in column 5.
    // Swapping columns 5 and 6 lines up three red candies in columns 3 to 5, just the number that
    // the rabbit ordered.
    swapCells(tour, {4, 6}, {4, 5});
    tour.wait(0.8);
    tour.picture("guests-delivery");
    // The waits add up from the swap, so the pictures fall at 0.8, 2.45 and 3.85 seconds. Changing
    // one wait moves the pictures after it too.
    tour.wait(1.65);
    tour.picture("guests-served");
    tour.wait(1.4);
    tour.picture("guests-next");
});

const TourStop kFamilies("level", "families", [](Tour& tour) {
    openShop(tour, "", {{Chocolate, 24, RoleType::LionFamily}});
    tour.picture("families-lions");
    // Opens with four moves in place of the default twenty. The mood is refreshed by hand, as no
    // move is played here.
    openShop(tour, "", {{Cherry, 6, RoleType::BearFamily}}, 4)->getRoleLayer()->refreshRoleDepressing();
    tour.wait(1.6);
    tour.picture("families-bears-sad");
});

const TourStop kSpecials("level", "specials", [](Tour& tour) {
    struct Moment {
        const char* name;
        const char* pair;
        double seconds;
    };
    // Each pair gets a new shop, so nothing from one blast is left in the next picture, and its
    // own delay, as the effects peak at different moments.
    for (const auto& [name, pair, seconds] :
         {Moment{"cross", "-|", 0.36}, Moment{"giant-stripe", "-*", 0.68}, Moment{"two-bombs", "**", 0.9},
          Moment{"missiles", "^^", 0.8}, Moment{"rainbow", "@R", 0.75}, Moment{"rainbow-wave", "@@", 1.75}}) {
        openShop(tour, pair, {{RedCandy, 60}, {GreenCandy, 45, RoleType::FemaleLion}});
        // The pair sits in columns 3 and 4, where openShop begins the middle text, so this swaps
        // the two specials with each other.
        swapCells(tour, {4, 3}, {4, 4});
        tour.wait(seconds);
        tour.picture(std::string("specials-") + name);
    }
});

const TourStop kHammers("level", "hammers", [](Tour& tour) {
    GameLayer* scene = openShop(tour, "", {{YellowCandy, 30, RoleType::ServantBear}});
    const Vec2 below(0, -ConstantRes::getTileSize() / 2);
    scene->playAnimation(GameAnimation::Hammer, cellPoint({2, 2}) + below);
    scene->playAnimation(GameAnimation::CrossHammer, cellPoint({7, 4}) + below);
    // Both hammers started together above, so one wait serves them both and a single picture shows
    // the two.
    tour.wait(0.87);
    tour.picture("hammers");
    tour.wait(1);
    scene->getGameData()->setCombo(8);
    scene->showTextEffect(8);
    tour.wait(0.7);
    tour.picture("praise");
});

const TourStop kFlights("level", "flights", [](Tour& tour) {
    GameLayer* scene = openShop(tour, "", {{Toaster, 8, RoleType::Chick}, {Shrub, 5, RoleType::MaleLion}});
    // The flights below use entries 0 and 1, so the shop above must keep at least two guests.
    const auto& guests = scene->getGameData()->getAllRoles();
    tour.tap("booster4");
    scene->playDoubleMissileAni();
    tour.wait(1.1);
    tour.picture("flights-double-missile");
    // Puts the booster display away before the flights start, so that it does not cover the second
    // picture.
    scene->hideItemUse();
    scene->playCollectBreadAni(cellPoint({6, 1}), guests[0], 0);
    scene->playCollectShrubAnimation("GameElement/fish.png", cellPoint({7, 6}), guests[1], 0);
    // The bread, the shrub and the arrow start without a wait between them, so that one picture
    // catches all three in the air.
    scene->playLeftStepArrowAnimation(cellPoint({5, 7}), 0.75f);
    tour.wait(1.05);
    tour.picture("flights");
});

/// One step of each kind that a level has.
constexpr char kLesson[] = R"({"ID": 2, "Steps": [
    {"t": 0, "hp": 1, "tk": "Guide-order", "lr": ["0"]},
    {"t": 1, "hp": 0, "tk": "Guide-swap", "sc": ["4,6", "4,5"], "lps": [["4,3", "4,4", "4,5", "4,6"]]},
    {"t": 2, "hp": 1, "tk": "Guide-pickHammer", "bid": 4},
    {"t": 3, "hp": 0, "tk": "Guide-useHammer", "lps": [["3,4"]]}]})";

const TourStop kGuide("level", "guide", [](Tour& tour) {
    GameLayer* scene = openShop(tour, "RRBR", {{Jelly, 16}, {RedCandy, 20, RoleType::Rabbit}});
    // The width of a cell as it is on screen, measured between two neighbours in the top row.
    const float cell = cellPoint({0, 1}).x - cellPoint({0, 0}).x;
    const Vec2 hammer = tour.waitFor("booster4")->getWorldPosition();
    auto* lesson = make<GuideCfg>(VLJson::parseJson(kLesson)->dictionaryValue());
    auto* guide = scene->addChild(make<GuideLayer>(lesson, scene->getRoleLayer()->getPositionY()), LevelZ::Overlay);
    // The guide wants a scale, not a size: a cell 60 wide on screen with a tile size of 80 would
    // give 0.75.
    guide->setGameTileScale(cell / ConstantRes::getTileSize());
    guide->setGameTablePosY(cellPoint({4, 4}).y);
    guide->setGameTableHeight(10.2f * cell);
    guide->tilePositionCallback = [](int key) { return cellPoint(GameKey::getRowCol(key)); };
    // Answers with the hammer's place whichever booster is asked for, which is enough because the
    // lesson names only one. The position is copied in, so the callback does not depend on a local
    // variable of this stop.
    guide->boosterPositionCallback = [hammer](BoostID) { return hammer; };
    guide->showRoleCallback = [scene](int role) { scene->showGuideRole(role); };
    guide->hideRoleCallback = [scene](int role) { scene->endShowGuideRole(role); };
    // Comes after the sizes, positions and callbacks have been set, so that the guide has them
    // from its first step on.
    guide->refresh(true);
    guide->headEntering();
    // The names follow the order of the steps in kLesson, so a step added there needs a name here.
    // The picture comes before nextStep, which would otherwise skip the first step.
    for (const char* step : {"guest", "swap", "booster", "cell"}) {
        tour.wait(0.6);
        tour.picture(std::string("guide-") + step);
        guide->nextStep();
    }
});

}  // namespace
}  // namespace gametool
