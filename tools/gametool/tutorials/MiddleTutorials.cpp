// Obstacles that move or grow, and those that help.

#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {

using namespace game;
using namespace steps;

// Builds tutorials in rising level order, each with one board, its guests and at least one drag
// and one text; only level 71 opens with the text. Names missing from a board's own legend, such
// as j and c at level 191, come from the shared legend that `Tutorial::drawing()` adds. Step cells
// must follow each change to a drawing. At level 291 the drag "43 53" brings an R above those in
// 63 and 73, and "45 55" does the same with a B in column 5. Both lines touch the t in 74, and
// `firstColors` fixes the refills of just these two columns.
std::vector<Tutorial> middleTutorials() {
    using enum TargetCollectType;
    using Role = RoleType;
    using Kind = SpecialRepairType;
    // clang-format off
    return {
        {.level = 51,
         .guests = {{Wool, 3, Role::Panda}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? ? ? #
                        ? 2 ? ? ? ? ? 3 ?
                        ? ? ? Y B P ? ? ?
                        ? ? P B R B Y ? ?
                        ? ? ? Y 1 Y ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        # ? U ? U ? U ? #)",
                    .legend = {{"1", "0404|0504|0604|0704|0804|e011"},
                               {"2", "0101|0102|0202|0201|0200|0300|0400|0401|0402|0502|0501|0500|0600|0700|0701|0702|0802|e011"},
                               {"3", "0107|0106|0206|0207|0208|0308|0408|0407|0406|0506|0507|0508|0608|0708|0707|0706|0806|e011"},
                               {"U", "e111"}},
                    .colors = "RYBGP"}},
         .steps = {drag("wool", "24 34", "33-35 44-84"),
                   tell("woolBaskets", "82 84 86")}},

        {.level = 61,
         .guests = {{Balloon, 45, Role::Chick}, {Chocolate, 13, Role::Rabbit}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? O ? O ? ? #
                        ? ? O ? ? ? O ? ?
                        ? O ? ? ? ? ? O ?
                        ? ? ? ? O ? ? ? ?
                        ? ? ? O G O ? ? ?
                        # ? C C C C C ? #
                        # # D D D D D # #
                        # # # T T T # # #)",
                    .colors = "RYBG",
                    .refill = Refill{.chances = {{Kind::Balloon, 20, 14}}}}},
         .steps = {drag("balloon", "44 54", "53-55"),
                   tell("balloonPops")}},

        {.level = 71,
         .guests = {{Cherry, 5, Role::ServantBear}, {BlueCandy, 30, Role::Dog}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        # ? ? G R P ? ? #
                        # # P R Y R B # #
                        1 e 2 e 3 e 2 e 4)",
                    .legend = {{"1", "01406+t:ct1vr06vc083"}, {"2", "01306+t:ct13"}, {"3", "c+t:ct13"},
                               {"4", "01406+t:ct1tr06tc003"}, {"e", "?+t:ct13"}},
                    .colors = "RYBGP"}},
         .steps = {tell("belt", "60-68"),
                   drag("beltMatch", "44 54", "53-55 60-68")}},

        {.level = 81,
         .guests = {{Toaster, 36, Role::MaleLion}},
         .pages = {{.board = R"(
                        # ? ? # # # ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? P G B ? ? ?
                        ? ? B G Y G P ? ?
                        ? ? ? t P t ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        # t ? ? ? ? ? t #)",
                    .legend = {{"t", "40"}},
                    .colors = "RYBGP"}},
         .steps = {drag("toaster", "34 44", "43-45 53 55"),
                   tell("toasterOrder", "53 55 71 77")}},

        {.level = 91,
         .guests = {{Butter, 41, Role::BossBear}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? Y R P ? ? ?
                        m m Y 1 2 1 P m m
                        m m m m m m m m m
                        m m m m m m m m m
                        m m m m m m m m m
                        # m m m m m m m #)",
                    .legend = {{"m", "?+13"}, {"1", "R+13"}, {"2", "B+13"}},
                    .colors = "RYBGP"}},
         .steps = {drag("butter", "34 44", "43-45"),
                   tell("butterGrows", "50-78 81-87")}},

        {.level = 111,
         .guests = {{Nut, 16, Role::LittleLion}, {Cherry, 9, Role::FemaleLion}},
         .pages = {{.board = R"(
                        E e e e e e k # #
                        E e e e e e e k #
                        E e n e 1 e e e k
                        E e e 1 2 1 3 k #
                        # # # # # # # # #
                        # q w w w w w w W
                        q w w w w w m w W
                        # q w w w w w w W
                        # # q w w w w w W)",
                    .legend = {{"E", "?+t:o4i41"}, {"e", "?+t:o4i43"}, {"k", "K+t:o4i43"}, {"n", "N+t:o4i43"},
                               {"1", "R+t:o4i43"}, {"2", "B+t:o4i43"}, {"3", "c+t:o4i43"}, {"W", "?+t:o3i31"},
                               {"w", "?+t:o3i33"}, {"q", "K+t:o3i33"}, {"m", "N+t:o3i33"}},
                    .colors = "RYBG",
                    .topEntries = false,
                    .refill = Refill{.chances = {{Kind::Nut, 12, 5}}}}},
         .steps = {drag("sideways", "24 34", "30-37"),
                   tell("sidewaysBack", "60-68")}},

        {.level = 131,
         .guests = {{Drink, 6, Role::Rabbit}},
         .pages = {{.board = R"(
                        # # # # # # ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? d ? ? ? d ? ?
                        E ? ? d ? d ? ? E
                        # ? ? ? d ? ? ? #
                        # ? ? ? ? ? ? ? #
                        # E ? ? ? ? ? E #
                        # # ? G d Y ? # #
                        # # E 1 1 2 E # #)",
                    .legend = {{"d", "41"}, {"E", "?+t:2"}, {"1", "Y+t:2"}, {"2", "B+t:2"}},
                    .colors = "RYBGP"}},
         .steps = {drag("drink", "75 85", "74 83-85"),
                   tell("drinkExits", "30 38 61 67 82-86")}},

        {.level = 151,
         .guests = {{Jelly, 17, Role::Panda}, {GreenCandy, 40, Role::Chick}},
         .pages = {{.board = R"(
                        # # # ? ? ? # # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? G B Y ? ? ?
                        j ? G B R B G ? j
                        j ? ? 1 j j ? ? j
                        j ? ? ? ? ? ? ? j
                        2 3 j j ? j j 4 2)",
                    .legend = {{"1", "j+L00l03c1t408"}, {"2", "j+L00l04c1t108"}, {"3", "j+L03l03c2t408"},
                               {"4", "j+L03l03c2t308"}},
                    .colors = "RYBG"}},
         .steps = {drag("blind", "34 44", "43-55"),
                   tell("blindDouble", "71-73 75-77")}},

        {.level = 171,
         .guests = {{Chocolate, 15, Role::MaleLion}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # # ? ? ? ? ? # #
                        # # ? ? ? ? ? # #
                        # # ? P B R ? # #
                        C C B R 1 G Y C C
                        D ? ? P B P ? ? D
                        D ? ? 2 ? 3 ? ? D
                        # D ? ? ? ? ? D #
                        # # D T D T D # #)",
                    .legend = {{"1", "c0h3114"}, {"2", "c1h1314"}, {"3", "c1h1214"}},
                    .colors = "RYBGP"}},
         .steps = {drag("hat", "35 45", "40-48"),
                   tell("hatCharges", "63 65")}},

        {.level = 191,
         .guests = {{Jelly, 17, Role::Dog}, {Cherry, 6, Role::Rabbit}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? P R P ? ? ?
                        ? ? P R G R P ? ?
                        ? ? ? 1 j j ? ? ?
                        2 j j j ? j 3 j j
                        j c j ? ? ? j c j
                        c j c ? ? ? c j c)",
                    .legend = {{"1", "j+n03w03h02t0115"}, {"2", "j+n20w03h03t0315"}, {"3", "j+n20w03h03t0215"}},
                    .colors = "RYBGP"}},
         .steps = {drag("picnic", "34 44", "43-45 53-65"),
                   tell("picnicCarts", "60-82 66-88")}},

        {.level = 211,
         .guests = {{Chocolate, 12, Role::FemaleLion}},
         .pages = {{.board = R"(
                        ? ? # # # # # ? ?
                        ? ? ? ? # ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? P Y G ? ? ?
                        ? ? P Y B Y R ? ?
                        ? ? 1 2 3 4 5 ? ?
                        6 7 8 ? ? ? E 9 A
                        C C C C # C C C C
                        D D # # # # # D D)",
                    .legend = {{"1", "0503|l310"}, {"2", "0502|0504|l210"}, {"3", "0503|0505|l110"},
                               {"4", "0504|0506|l210"}, {"5", "0505|l310"}, {"6", "0601|l210"},
                               {"7", "0600|0602|l410"}, {"8", "0601|l510"}, {"9", "0608|0606|l410"},
                               {"A", "0607|l210"}, {"E", "0607|l510"}},
                    .colors = "RYBGP"}},
         .steps = {drag("bow", "34 44", "43-45 52-56"),
                   tell("bowWeakest", "60-62 66-68")}},

        {.level = 231,
         .guests = {{Umbrella, 7, Role::Chick}},
         .pages = {{.board = R"(
                        # # # ? ? ? # # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? U R P R U ? ?
                        ? ? B P Y P B ? ?
                        ? U ? U G U ? U ?
                        ? ? ? ? ? ? ? ? ?
                        ? # # ? U ? # # ?
                        # # # ? ? ? # # #)",
                    .legend = {{"U", "17"}},
                    .colors = "RYBGP"}},
         .steps = {drag("umbrella", "34 44", "43-45 53 55"),
                   tell("umbrellaFull", "53 55")}},

        {.level = 251,
         .guests = {{Cherry, 9, Role::BossBear}},
         .pages = {{.board = R"(
                        ? ? # ? ? ? # ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? P G B ? ? ?
                        S w w 1 2 1 w w S
                        ? ? ? Y B P ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        s ? ? s x s ? ? s
                        H K K H H H K K H)",
                    .legend = {{"1", "G+r1b120"}, {"2", "R+r1b120"}, {"w", "?+r1b220"}, {"S", "?+r1b920"},
                               {"s", "10206"}, {"x", "10306"}, {"H", "01306"}},
                    .colors = "RYBGP"}},
         .steps = {drag("wafer", "34 44", "43-55"),
                   tell("steel", "40-50 48-58"),
                   tell("rockSugar", "70 73-75 78")}},

        {.level = 291,
         .guests = {{ToyBox, 11, Role::LittleLion}},
         .pages = {{.board = R"(
                        # Y B R B P P G #
                        P B G R B P B R B
                        R Y P P G R G R B
                        G t B P R B G t G
                        Y B B R B B R G P
                        Y B G G R Y P G P
                        R t P R G B G t B
                        t R B R t B P Y t
                        # t t P B Y t t #)",
                    .legend = {{"t", "o024"}},
                    .colors = "RYBGP"}},
         .firstColors = "- - - BYG - YPB - - -",
         .steps = {drag("chest", "43 53", "53-73 74"),
                   drag("chestAgain", "45 55", "55-75 74"),
                   tell("chestCloses")}},
    };
    // clang-format on
}

}  // namespace gametool
