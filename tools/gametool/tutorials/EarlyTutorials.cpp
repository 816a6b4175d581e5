// The first obstacles, the two hammers, and boards that move on.

#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {

using namespace game;
using namespace steps;

// Steps name cells by two digits, row then column, both counted from 0 at the top left of the
// drawing. In level 6, drag swaps 34 with 44: the R comes down between two R cells and makes three
// in a row at 43-45, the cells it lights. A range is a rectangle, so 62-73 covers rows 6 and 7 in
// columns 2 and 3. Moving anything in a board therefore means checking the digits of its steps.
// Legend keys hold for one page only: "1" stands for something else in nearly every level. No
// tutorial here has more than one drag, and none fixes its first colours.
std::vector<Tutorial> earlyTutorials() {
    using enum TargetCollectType;
    using Role = RoleType;
    using Kind = SpecialRepairType;
    // Shared by four cells of level 26, all in row 2, in columns 1, 2, 6 and 7. The drawing has #
    // above them in rows 0 and 1, so they are the topmost open cells of their columns, and the
    // step "dispenser" lights them together with the row above. The refill belongs to those cells
    // alone, while level 36 sets one for its whole page with numbers of its own. Cells here are
    // written as {row, column}, like the two digits in the steps, so a change to the top of that
    // board has to be followed in both places.
    const Refill nuts{.chances = {{Kind::Nut, 40, 8}}};
    // clang-format off
    return {
        {.level = 6,
         .guests = {{IceStick, 5, Role::Panda}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? U ? Y R G ? U ?
                        ? i G 1 2 3 G i ?
                        ? i ? G P Y ? i ?
                        ? ? S I ? S I ? ?
                        # ? I I ? I I ? #)",
                    .legend = {{"1", "R+105+011304"}, {"2", "B+105"}, {"3", "R+105"}, {"U", "i+010304"},
                               {"S", "I+020104"}},
                    .colors = "RYBGP"}},
         .steps = {drag("ice", "34 44", "43-45"),
                   tell("iceThick", "62-73 65-76")}},

        {.level = 8,
         .guests = {{Chocolate, 30, Role::ServantBear}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? Y G B ? ? ?
                        C ? B G R G Y ? C
                        C C C C C C C C C
                        C C C C C C C C C
                        # C D D T D D C #
                        # # # D D D # # #)",
                    .colors = "RYBG"}},
         .steps = {drag("chocolate", "34 44", "43-55"),
                   tell("chocolateLayers", "72-76")}},

        {.level = 11,
         .guests = {{Jam, 50, Role::Rabbit}},
         .pages = {{.board = R"(
                        # ? ? ? # ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? J G B ? ?
                        ? ? ? J 1 B Y G ?
                        # ? ? J J J G ? #
                        # # ? ? J ? ? # #
                        # # # ? ? ? # # #)",
                    .legend = {{"1", "B+~"}},
                    .colors = "RYBG"}},
         .steps = {drag("jam", "36 46", "44-46"),
                   tell("jamOrder", "34 43-46 53-55 64")}},

        {.level = 12,
         .guests = {{IceStick, 3, Role::Dog}, {Chocolate, 7, Role::Chick}},
         .pages = {{.board = R"(
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        C ? ? ? ? ? ? ? C
                        # C C ? ? ? C C #
                        # # # # C # # # #
                        # # # . . . # # #
                        # # . 1 = = . # #
                        # . . . . . . . #
                        . 1 = = . 1 = = .)",
                    .legend = {{"1", "105+011304"}},
                    .colors = "RYBGP"}},
         .steps = {pick("pickHammer", BoostID::Hammer),
                   strike("useHammer", "44")}},

        {.level = 16,
         .guests = {{Cherry, 16, Role::FemaleLion}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? G Y G ? ? ?
                        ? ? G Y B Y G ? ?
                        K ? ? c c c ? ? K
                        K c s s K s s c K
                        # K c K S K c K #)",
                    .legend = {{"s", "001|00106"}, {"S", "e316|00106"}},
                    .colors = "RYBGP"}},
         .steps = {drag("caramel", "34 44", "43-55"),
                   tell("caramelHolds", "62-66 73-75")}},

        {.level = 21,
         .guests = {{Jelly, 13, Role::MaleLion}, {YellowCandy, 40, Role::LittleLion}},
         .pages = {{.board = R"(
                        # # ? ? ? ? ? # #
                        # ? ? ? ? ? ? ? #
                        ? ? l ? ? ? l ? ?
                        ? l ? Y R Y ? l ?
                        ? ? P 1 G 1 Y ? ?
                        ? l ? B P B ? l ?
                        ? ? l ? L ? l ? ?
                        # ? ? L ? L ? ? #)",
                    .legend = {{"1", "l1e1101"}, {"l", "l1e1001"}, {"L", "l2e1001"}},
                    .colors = "RYBGP"}},
         .steps = {drag("cage", "34 44", "43-45"),
                   tell("cageDouble", "64 73 75")}},

        {.level = 24,
         .guests = {{Chocolate, 21, Role::BossBear}, {Cherry, 6, Role::ServantBear}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ? ?
                        ? ? ? ? C ? ? ? ?
                        ? ? ? ? C ? ? ? ?
                        C C C C C C C C C
                        ? ? ? ? C ? ? ? ?
                        ? ? ? ? C ? ? ? ?
                        K D ? ? C ? ? D K
                        K K D D T D D K K)",
                    .colors = "RYBGP"}},
         .steps = {pick("pickCrossHammer", BoostID::CrossHammer),
                   strike("useCrossHammer", "44", "40-48 24-84")}},

        {.level = 26,
         .guests = {{Nut, 26, Role::Chick}},
         .pages = {{.board = R"(
                        # # # ? ? ? # # #
                        # # # ? ? ? # # #
                        # ? ? ? ? ? ? ? #
                        ? ? ? P B R ? ? ?
                        ? ? P B G B R ? ?
                        ? ? ? N N N ? ? ?
                        ? ? ? ? ? ? ? ? ?
                        # ? 2 ? ? ? 2 ? #
                        # # ? 2 3 2 ? # #)",
                    .legend = {{"2", "207"}, {"3", "307"}},
                    .colors = "RYBGP",
                    .tileRefills = {{{2, 1}, nuts}, {{2, 2}, nuts}, {{2, 6}, nuts}, {{2, 7}, nuts}}}},
         .steps = {drag("nut", "34 44", "43-55"),
                   tell("nutShells", "72 76 83-85"),
                   tell("dispenser", "11-22 16-27")}},

        {.level = 31,
         .guests = {{Cherry, 9, Role::Dog}, {Chocolate, 11, Role::Panda, 2}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? #
                        ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ?
                        ? ? B R G ? ?
                        ? B R Y R G ?
                        ? ? c c c ? ?
                        ? ? ? c ? ? ?
                        E E E E E E E
                        ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ?
                        ? c ? ? ? c ?
                        ? ? c K c ? ?
                        # ? ? ? ? ? #)",
                    .legend = {{"E", "?+t:1"}},
                    .colors = "RYBGP",
                    .checkpoints = {{{0, 0}, ConditionType::NoCherryLeft}, {{7, 0}, ConditionType::GuestLeft, 0}},
                    .windowRows = 7},
                   {.board = R"(
                        # # ? ? ? # #
                        # ? ? ? ? ? #
                        ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ?
                        C ? ? ? ? ? C
                        C C ? ? ? C C
                        # C C D C C #)",
                    .colors = "RYBGP",
                    .position = GamePagePos::Right}},
         .steps = {tell("journey", "52-54 63"),
                   drag("journeyOn", "33 43", "42-54"),
                   tell("journeyMoves")}},

        {.level = 36,
         .guests = {{Nut, 14, Role::Rabbit}, {Chocolate, 8, Role::LittleLion}},
         .pages = {{.board = R"(
                        ? ? ? ? # # # # #
                        ? ? ? ? # 5 6 7 8
                        ? N N ? # ? ? ? ?
                        ? ? ? ? # ? ? ? ?
                        ? ? ? ? # ? ? ? ?
                        1 2 3 4 # B G Y ?
                        # # # # # G R G Y
                        # # # # # C C C C
                        # # # # # D D D D)",
                    .legend = {{"1", "?+t:xr01xc053"}, {"2", "?+t:xr01xc063"}, {"3", "?+t:xr01xc073"},
                               {"4", "?+t:xr01xc083"}, {"5", "?+t:er05ec003"}, {"6", "?+t:er05ec013"},
                               {"7", "?+t:er05ec023"}, {"8", "?+t:er05ec033"}},
                    .colors = "RYBGP",
                    .refill = Refill{.chances = {{Kind::Nut, 15, 6}}}}},
         .steps = {tell("portal", "50-63 05-18"),
                   drag("portalMatch", "56 66", "65-77")}},

        {.level = 41,
         .guests = {{Jelly, 18, Role::FemaleLion}},
         .pages = {{.board = R"(
                        # ? ? ? ? ? ? #
                        ? ? ? ? ? ? ? ?
                        ? ? ? ? ? ? ? ?
                        ? ? G Y G ? ? ?
                        ? R Y B Y R ? ?
                        ? ? G 1 . ? ? ?
                        2 . ? . . ? 3 .
                        . . w w w w . .
                        # # ? w w ? # #)",
                    .legend = {{"1", "0302ta0305ta0401ta0406tal109"}, {"2", "0201ta0202ta0301ta0302tal309"},
                               {"3", "0205ta0206ta0305ta0306tal309"}, {"w", "w1e1001"}},
                    .colors = "RYBGP"}},
         .steps = {tell("bag", "72-75 83-84"),
                   drag("gift", "33 43", "42-44 53-64"),
                   tell("giftRibbons", "60-71 66-77")}},
    };
    // clang-format on
}

}  // namespace gametool
