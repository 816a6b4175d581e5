// Machines, and the obstacles that take a plan.

#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {

using namespace game;
using namespace steps;

// Builds tutorials in rising level order, pairing one drawn board with its guests and with steps
// that open with a drag and end with a text. Step cells are plain coordinates into the board, so
// shifting a row or column of a drawing means rewriting them too. At level 331 the drag "34 44"
// moves the R of row 3 down between the two Rs of row 4, which lines up 43-45. Levels 411 and 531
// drag more than once, so `firstColors` fixes what falls into the columns matched first. It needs
// one word for each column: at 411, BRB is the fourth word and feeds column 3.
std::vector<Tutorial> lateTutorials() {
    using enum TargetCollectType;
    using Role = RoleType;
    using Kind = SpecialRepairType;
    // clang-format off
    return {
        {.level = 331,
         .guests = {{Chocolate, 24, Role::Dog}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? P R G ? ? ?
                        ? ? Y R B R Y ? ?
                        1 T T T T T T T T
                        ? ? ? ? ? ? ? ? ?
                        F F F F F F F F 2
                        3 F F F F F F F F)",
                    .legend = {{"1", "c00l03d4119"}, {"2", "c00l30d3319"}, {"3", "c00l40d4219"}, {"F", "503"}},
                    .colors = "RYBGP"}},
         .steps = {drag("plane", "34 44", "43-45 50-58"),
                   tell("planeTanks", "78 80")}},

        {.level = 371,
         .guests = {{Lamps, 17, Role::ServantBear}},
         .pages = {{.board = R"(
                        ? # ? # ? # ? # ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? G R P ? ? ?
                        2 ? G R Y R G ? 3
                        . ? ? 1 . . ? ? .
                        # ? ? ? ? ? ? ? #
                        # ? ? ? ? ? ? ? #
                        # 4 . ? ? ? 5 . #)",
                    .legend = {{"1", "c12531r0v0b521"}, {"2", "c312r0v1b321"}, {"3", "c523r0v1b321"},
                               {"4", "c135r0v0b321"}, {"5", "c251r1v0b321"}},
                    .colors = "RYBGP"}},
         .steps = {drag("juice", "34 44", "43-55"),
                   tell("juiceOrder", "53-55")}},

        {.level = 411,
         .guests = {{Jelly, 20, Role::FemaleLion}},
         .pages = {{.board = R"(
                        # # G B R G R # #
                        # B R Y B Y G G #
                        Y Y P R G G P B P
                        P R G R Y B B G G
                        2 G P Y G R G Y 3
                        # G P R G B Y Y #
                        # # Y R 1 B R # #
                        # # # Y P R # # #
                        # # # # R # # # #)",
                    .legend = {{"1", "0402ta0406ta0502ta0506tae1118"}, {"2", "0201ta0202ta0301ta0302tae1318"},
                               {"3", "0206ta0207ta0306ta0307tae1218"}},
                    .colors = "RYBGP"}},
         .firstColors = "- - - BRB PPG GPY - - -",
         .steps = {drag("crystal", "33 43", "43-63 64"),
                   drag("crystalAgain", "35 45", "45-65 64"),
                   drag("crystalThird", "24 34", "34-64"),
                   tell("crystalGives", "40 48 64")}},

        {.level = 451,
         .guests = {{Jelly, 7, Role::Panda}, {Nut, 6, Role::Rabbit}},
         .pages = {{.board = R"(
                        # # # ? ? ? # # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? R B R ? ? ?
                        ? ? Y B G B Y ? ?
                        ? ? 1 2 2 2 1 ? ?
                        1 3 3 4 3 4 3 3 1
                        3 4 3 5 5 5 3 4 3
                        # 3 4 3 5 3 4 3 #)",
                    .legend = {{"1", "?+c123"}, {"2", "j+c123"}, {"3", "?+c223"}, {"4", "N+c223"}, {"5", "j+c323"}},
                    .colors = "RYBG"}},
         .steps = {drag("cloud", "34 44", "43-55"),
                   tell("cloudDark", "73-75 84")}},

        {.level = 491,
         .guests = {{Bottle, 6, Role::Chick}},
         .pages = {{.board = R"(
                        # # # ? ? ? # # #
                        # # # ? ? ? # # #
                        # ? ? ? ? ? ? ? #
                        ? ? 2 G R G 2 ? ?
                        ? ? G R Y R P ? ?
                        ? ? ? 1 P 2 ? ? ?
                        ? ? 2 ? ? ? 2 ? ?
                        ? ? ? ? ? ? ? ? ?
                        # ? ? ? ? ? ? ? #)",
                    .legend = {{"1", "l3127"}, {"2", "l1027"}},
                    .colors = "RYBGP"}},
         .steps = {drag("bottle", "34 44", "43-45 53 55"),
                   tell("bottleFills", "55")}},

        {.level = 531,
         .guests = {{Chocolate, 17, Role::MaleLion}},
         .pages = {{.board = R"(
                        # G P B G B G P #
                        R G G R B B R R Y
                        P Y R Y B G Y B Y
                        G G P B G R R P G
                        P B R Y B G G P P
                        G B G Y V G P R B
                        L G B C C C P Y M
                        D D D D C D D D D
                        # # T T T T T # #)",
                    .legend = {{"V", "d222"}, {"L", "d431"}, {"M", "d331"}},
                    .colors = "RYBGP"}},
         .firstColors = "- - - GRY - YBP - - -",
         .steps = {drag("vacuum", "23 33", "33-53 54"),
                   drag("vacuumAgain", "25 35", "35-55 54"),
                   tell("laser", "60 68")}},

        {.level = 571,
         .guests = {{Shrub, 19, Role::Dog}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? B Y G ? ? ?
                        ? ? B Y R Y G ? ?
                        2 ? ? 1 1 1 ? ? 3
                        2 2 ? ? ? ? ? 3 3
                        2 2 2 ? ? ? 3 3 3
                        # 2 2 ? ? ? 3 3 #)",
                    .legend = {{"1", "?+1226"}, {"2", "?+2126"}, {"3", "?+3126"}},
                    .colors = "RYBG"}},
         .steps = {drag("coral", "34 44", "43-55"),
                   tell("coralPools", "50-70 61-81 72-82 58-78 67-87 76-86")}},

        {.level = 611,
         .guests = {{Statue, 9, Role::BossBear}},
         .pages = {{.board = R"(
                        # ? ? # # # ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? - ? ? ? ?
                        1 ? 1 ? ? ? 1 ? 1
                        ? ? ? ? ? ? ? ? ?
                        # ? ? ? ? ? ? ? #
                        # # 2 2 3 2 2 # #)",
                    .legend = {{"1", "130"}, {"2", "230"}, {"3", "330"}},
                    .colors = "RYBGP"}},
         .steps = {drag("statue", "44 54", "50-58"),
                   tell("statueLayers", "82-86")}},

        {.level = 651,
         .guests = {{Statue, 9, Role::LittleLion}},
         .pages = {{.board = R"(
                        ? # # ? ? ? # # ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? Y R Y ? ? ?
                        ? ? Y R G R B ? ?
                        ? ? ? Y B P ? ? ?
                        ? ? ? 1 A 1 ? ? ?
                        2 E 2 ? 1 ? 2 F 2
                        # 2 # # # # # 2 #)",
                    .legend = {{"1", "130"}, {"2", "530"}, {"A", "n03t0125"}, {"E", "n15t0325"}, {"F", "n15t0225"}},
                    .colors = "RYBGP"}},
         .steps = {drag("popper", "34 44", "43-45 63-65 74"),
                   tell("popperCounts", "71 77")}},

        {.level = 701,
         .guests = {{Compass, 20, Role::Rabbit}},
         .pages = {{.board = R"(
                        # # # ? ? ? # # #
                        # ? ? ? ? ? ? ? #
                        # ? ? ? ? ? ? ? #
                        ? ? 4 P B G 3 ? ?
                        ? ? G B Y B R ? ?
                        ? ? ? 2 1 2 ? ? ?
                        # ? 4 ? ? ? 3 ? #
                        # ? ? ? 1 ? ? ? #
                        # # # ? ? ? # # #)",
                    .legend = {{"1", "d1l128"}, {"2", "d2l128"}, {"3", "d3l128"}, {"4", "d4l128"}},
                    .colors = "RYBGP",
                    .refill = Refill{.chances = {{Kind::Compass, 12, 6}}}}},
         .steps = {drag("compass", "34 44", "43-55"),
                   tell("compassTurns", "53 55")}},

        {.level = 751,
         .guests = {{Maltose, 48, Role::ServantBear}},
         .pages = {{.board = R"(
                        # # ? ? ? ? # #
                        # ? P ? ? ? ? #
                        ? P G Y ? ? ? ?
                        ? G R 1 . ? ? ?
                        ? B G . . ? ? ?
                        ? ? B ? ? ? ? ?
                        ? 2 . ? ? 2 . ?
                        ? . . ? ? . . ?
                        ? ? ? ? ? ? ? ?)",
                    .legend = {{"1", "l132"}, {"2", "l232"}},
                    .colors = "RYBGP"}},
         .steps = {drag("hive", "31 32", "22-42 33-44"),
                   tell("honey", "22-55")}},

        {.level = 841,
         .guests = {{Cotton, 21, Role::FemaleLion}},
         .pages = {{.board = R"(
                        # ? ? # ? # ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? G Y R ? ? ?
                        2 ? G Y B Y G ? 3
                        ? ? ? 1 R G ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        # ? ? ? ? ? ? ? #)",
                    .legend = {{"1", "?+0503|0504|0505|35"},
                               {"2", "?+0400|0500|0600|0700|0701|0801|0802|0803|0703|35"},
                               {"3", "?+0408|0508|0608|0708|0707|0807|0806|0805|0705|35"}},
                    .colors = "RYBG"}},
         .steps = {drag("cotton", "34 44", "43-55"),
                   tell("cottonTail", "40-70 71 81-83 73 48-78 77 85-87 75")}},

        {.level = 931,
         .guests = {{HABalloon, 6, Role::Chick}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? G 1 G ? ? ?
                        ? ? P R B R P ? ?
                        ? 2 ? P R G ? 3 ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? 4 ? ? ? ?
                        ? 5 ? ? ? ? ? 6 ?
                        ? ? ? ? ? ? ? ? ?)",
                    .legend = {{"1", "0303|0305|34"}, {"2", "0500|0502|0501|34"}, {"3", "0506|0508|0507|34"},
                               {"4", "0703|0705|0704|34"}, {"5", "0800|0801|0802|34"}, {"6", "0806|0807|0808|34"}},
                    .colors = "RYBGP"}},
         .steps = {drag("airBalloon", "44 34", "24 33-35"),
                   tell("airBalloonRopes", "41 50-52 47 56-58")}},

        {.level = 1021,
         .guests = {{RedCandy, 60, Role::Panda}, {BlueCandy, 60, Role::Dog}},
         .pages = {{.board = R"(
                        # # ? ? R ? ? # #
                        # R ? ? ? ? ? R #
                        ? ? ? R ? R ? ? ?
                        R ? ? P R P ? ? R
                        ? ? B R Y R P ? ?
                        ? R ? B 1 G ? R ?
                        # ? ? ? ? ? ? ? #
                        # # 2 ? R ? 2 # #
                        # # ? R ? R ? # #)",
                    .legend = {{"1", "l2129"}, {"2", "l1029"}},
                    .colors = "RYBGP"}},
         .steps = {drag("globe", "34 44", "43-45 54"),
                   tell("globeEmpty", "72 76")}},

        {.level = 1171,
         .guests = {{Butter, 45, Role::MaleLion}},
         .pages = {{.board = R"(
                        # # ? # ? # ? # #
                        ? ? ? ? ? ? ? ? ?
                        ? ? 2 ? ? ? 2 ? ?
                        ? ? ? P R G ? ? ?
                        ? ? G R B R Y ? ?
                        ? ? ? P 1 Y ? ? ?
                        # ? 2 ? ? ? 2 ? #
                        # ? ? ? ? ? ? ? #
                        # # ? ? ? ? ? # #)",
                    .legend = {{"1", "336"}, {"2", "136"}},
                    .colors = "RYBGP"}},
         .steps = {drag("matcha", "34 44", "43-45 54"),
                   tell("matchaThree", "43-65")}},

        {.level = 1321,
         .guests = {{Chocolate, 4, Role::BossBear}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ?
                        ? ? P G B ? ? ?
                        ? Y G R G Y ? ?
                        ? ? P 1 . ? ? ?
                        2 . ? . . ? 2 .
                        . . # # # # . .
                        # # T D D T # #)",
                    .legend = {{"1", "l137"}, {"2", "l337"}},
                    .colors = "RYBGP"}},
         .steps = {drag("dynamite", "33 43", "42-44 53-64"),
                   tell("dynamiteBlast", "82-85")}},

        {.level = 1501,
         .guests = {{Puzzle, 3, Role::LittleLion}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? P Y R ? ? ?
                        ? ? B Y G Y R ? ?
                        ? ? ? R 1 P ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        # ? 2 ? ? ? 3 ? #
                        # # ? ? ? ? ? # #)",
                    .legend = {{"1", "0402|0406|0604|38"}, {"2", "0301|0501|0503|38"}, {"3", "0307|0505|0507|38"}},
                    .colors = "RYBGP"}},
         .steps = {drag("pizza", "34 44", "43-45 54"),
                   tell("pizzaSlices", "42 46 64")}},
    };
    // clang-format on
}

}  // namespace gametool
