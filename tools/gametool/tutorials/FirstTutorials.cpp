// Matching and the special candies. Every colour is fixed, and so are the first new ones, since each step must
// find the board as the one before left it.

#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {

using namespace game;
using namespace steps;

// Each group in firstColors belongs to one column, from the left, with "-" for a column that needs
// none. In level 1 the first swap brings an r down to 33, and 32-34 vanish, so columns 2, 3 and 4
// each take one new candy: R, G and Y. The second swap puts a B at 35, which clears 25-45, so
// column 5 takes three: RRY. A changed board, swap or step order shifts how many candies fall and
// where, so the groups must be worked out again. There must be as many groups as columns.
std::vector<Tutorial> firstTutorials() {
    using enum TargetCollectType;
    using Role = RoleType;
    using Kind = SpecialRepairType;
    // clang-format off
    return {
        {.level = 1,
         .guests = {{Jelly, 20, Role::Dog}},
         .pages = {{.board = R"(
                        # Y G # R G #
                        G b G B G Y B
                        R Y R r Y b Y
                        b B r Y r G B
                        G Y G B Y B G
                        # R g G B R #
                        # # R Y G # #)",
                    .colors = "RYBG",
                    .refill = Refill{.chances = {{Kind::Jelly, 30, 12}}}}},
         .firstColors = "- - R G Y RRY -",
         .steps = {showOrder("order"),
                   drag("swap", "23 33", "32-34"),
                   drag("swapDown", "36 35", "25-45"),
                   showOrder("orderLeft")}},

        {.level = 2,
         .guests = {{Jelly, 30, Role::Rabbit}},
         .pages = {{.board = R"(
                        # # R r B R R # #
                        # R G b Y B G R #
                        R R B r R G Y B G
                        B B G g B B Y G R
                        R Y B r R G B G Y
                        G B Y B B G R R G
                        b y r b y r y G y
                        # B B r Y B Y R #)",
                    .colors = "RYBG",
                    .refill = Refill{.chances = {{Kind::Jelly, 25, 12}}}}},
         .firstColors = "- G - RGGBGBYYB Y - - GBG -",
         .steps = {drag("stripe", "42 52", "51-54"),
                   drag("stripeFires", "52 53", "23-73"),
                   drag("stripeDown", "58 57", "37-67"),
                   doubleTap("stripeTapped", "67", "60-68")}},

        {.level = 3,
         .guests = {{Jelly, 20, Role::Panda}, {GreenCandy, 30, Role::Chick}},
         .pages = {{.board = R"(
                        b B Y # # # B R b
                        B Y Y R # G B G Y
                        G B R G G B G G Y
                        G G R Y Y G Y R G
                        # B B Y B Y B G #
                        Y R R B B R B R Y
                        Y g G B R R Y g Y
                        r r Y # # # G g r)",
                    .colors = "RYBG",
                    .refill = Refill{.chances = {{Kind::Jelly, 20, 10}}}}},
         .firstColors = "- - - GG G - - - -",
         .steps = {drag("butterfly", "45 44", "33-44"),
                   doubleTap("butterflyFlies", "44")}},

        {.level = 4,
         .guests = {{Jelly, 36, Role::LittleLion}, {RedCandy, 40, Role::Rabbit}},
         .pages = {{.board = R"(
                        # # R P R Y Y # #
                        # R R B B Y R B #
                        Y P Y Y P P Y P Y
                        B Y P P B P B Y Y
                        B r P B P R p y R
                        P P R P P Y * - B
                        P b r y R R b b Y
                        # r p p B P y r #
                        # # y R P Y r # #)",
                    .colors = "RYBP",
                    .refill = Refill{.chances = {{Kind::Jelly, 25, 14}}}}},
         .firstColors = "YPY PBBRB BYBYPPB RPYYPB BBYR - - - -",
         .steps = {drag("bomb", "51 52", "32-52 53-54"),
                   doubleTap("bombBursts", "52"),
                   drag("pair", "57 56")}},

        {.level = 5,
         .guests = {{Jelly, 30, Role::BossBear}, {BlueCandy, 50, Role::FemaleLion}},
         .pages = {{.board = R"(
                        # # # R B R # # #
                        # B G Y b B G Y #
                        # b G R R B G b #
                        R G Y G R Y Y R Y
                        G b R R G R R b G
                        B B R G b G B B Y
                        b R b B G G b G b
                        Y b G R b B R b G)",
                    .colors = "RYBG",
                    .refill = Refill{.chances = {{Kind::Jelly, 20, 12}}}}},
         .firstColors = "- - B Y - B B - -",
         .steps = {drag("cake", "34 44", "42-46"),
                   tell("cakeMade", "44"),
                   drag("cakeClears", "44 54"),
                   tell("cakePairs")}},
    };
    // clang-format on
}

}  // namespace gametool
