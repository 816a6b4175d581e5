/*
 * Turns short element codes into config objects and checks what comes out, from the text as
 * written back to single fields, covered cells and picture names. Codes go through
 * ElementCfgCreator by way of read(), which casts the result to the kind a test needs. Some tests
 * then place or edit the object before asking it for cells or text. The last one reads a whole
 * layer, where the position of a code in the record decides its row and column.
 */
#include "game/config/ElementsLayerCfg.h"
#include "game/config/elements/ElementCfgs.h"
#include "tests/game/config/ConfigTest.h"

namespace game {
namespace {

using ElementCodes = ConfigTest;

// Gives null both when the creator makes nothing and when it makes another kind, because
// dynamic_cast fails softly. A test that uses the result without checking it would crash instead
// of reporting a failure.
template <class Kind = ElementCfg>
Kind* read(const std::string& code) {
    return dynamic_cast<Kind*>(ElementCfgCreator::createElementCfg(code));
}

TEST_F(ElementCodes, EveryKindWritesBackWhatItRead) {
    // No field holds its default, so that one which is not read shows in the text.
    const char* codes[] = {"w1l2e1301",
                           "02",
                           "403",
                           "123204",
                           "205",
                           "e1301|10306",
                           "l2307",
                           "L03l02c2t408",
                           "e316|0506ta0507tal209",
                           "0102|l310",
                           "0101|0102|e111",
                           "w2l112",
                           "13",
                           "l1c0h2514",
                           "n05w02h03t0915",
                           "w1l1e316",
                           "17",
                           "0203ta0204tae1318",
                           "c05l12d2319",
                           "r1b320",
                           "c65321r1v1b521",
                           "d322",
                           "c323",
                           "o124",
                           "n15t0625",
                           "3226",
                           "l3527",
                           "d3l228",
                           "l2629",
                           "430",
                           "d131",
                           "l232",
                           "133",
                           "0101|1112|34",
                           "0304|0305|0405|35",
                           "l1336",
                           "l337",
                           "0000|0808|38",
                           "w1l140",
                           "l241"};
    // The last two digits of a code choose its kind. The rows run from 01 to 38, then 40 and 41,
    // and the set catches two rows that end up as the same kind.
    std::set<ElementType> kinds;
    for (const char* code : codes) {
        ElementCfg* element = read(code);
        // An ASSERT is needed because the next lines use the pointer; EXPECT would carry on with
        // null.
        ASSERT_TRUE(element) << code;
        EXPECT_EQ(element->getCfgCode(), code);
        kinds.insert(element->getElementType());
    }
    EXPECT_EQ(kinds.size(), 40u);
}

// Each value differs from its neighbours where it can, so a mixed-up field shows. In "w1l2e1301"
// the parts are w1, l2, e1, colour 3 and kind 01.
TEST_F(ElementCodes, FieldsLandWhereTheyBelong) {
    const auto* candy = read<CandyCfg>("w1l2e1301");
    EXPECT_EQ(
        std::tuple(candy->getWrapperLevel(), candy->getLockLevel(), candy->getEffectType(), candy->getElementColor()),
        std::tuple(1, 2, CandyEffect::Jelly, ElementColor::Blue));
    const auto* plane = read<PlaneCfg>("c05l12d2319");
    EXPECT_EQ(std::tuple(plane->getCollectOrder(), plane->getTotalLevel(), plane->getDirection()),
              std::tuple(5, 12, Direction::Down));
    // The element before the bar is the one inside. After it, "10306" splits into barrier 1,
    // cherry 0, level 3 and kind 06.
    const auto* syrup = read<SryupCfg>("601|10306");
    EXPECT_EQ(std::tuple(syrup->getIsBarrier(), syrup->getHasCherry(), syrup->getSryupLevel()),
              std::tuple(true, false, 3));
    EXPECT_EQ(syrup->getElementInside()->getElementColor(), ElementColor::Purple);
    const auto* shrub = read<ShrubCfg>("3226");
    EXPECT_EQ(std::pair(shrub->getShrubGroup(), shrub->getShrubLevel()), std::pair(3, 2));
    // b3 asks for three bulbs but c21 colours only two, so the third comes back Unset instead of
    // shortening the list.
    EXPECT_EQ(read<LampsCfg>("c21r0v1b321")->getBulbColors(),
              (std::vector{ElementColor::Red, ElementColor::Yellow, ElementColor::Unset}));
    // The group "304" yields no linked cell; only the four-digit groups do, as two digits of row
    // and two of column.
    EXPECT_EQ(cellsOf(read<CottonCfg>("304|0305|0405|35")->getAllLinkedPos()), (Cells{{3, 5}, {4, 5}}));
}

TEST_F(ElementCodes, RewritingFillsInDefaultsAndReversesTiesAndGifts) {
    // Text that does not survive a round trip. Missing fields are written out with their defaults,
    // as when "119" gains c00, l03 and d1. An l without a digit is dropped, and so is the inner
    // code "99", which names no element. Several ties or inner elements come back in reverse,
    // which is why the round-trip list above gives such codes only one of each.
    const std::pair<const char*, const char*> cases[] = {
        {"514", "c1h1514"},
        {"119", "c00l03d1119"},
        {"06", "01106"},
        {"07", "107"},
        {"31", "d431"},
        {"1a", "001"},
        {"lx307", "307"},
        {"c123r0v1b321", "c123r0v1b321"},
        {"0102|0103|l310", "0103|0102|l310"},
        {"301|99|e316|0506tal209", "e316|301|0506tal209"},
        {"l1301|0506tal209", "l1301|0506tal109"},
    };
    for (const auto& [code, rewritten] : cases) EXPECT_EQ(read(code)->getCfgCode(), rewritten) << code;
}

TEST_F(ElementCodes, UnknownCodesGiveNothingAndShortOnesKeepEveryDefault) {
    // Kind 39 is a gap in the numbering and 42 lies past its end. A lone "7" fails although "07"
    // is accepted, so the leading zero matters.
    for (const char* code : {"", "7", "00", "039", "42", "a1", "-1"}) EXPECT_FALSE(read(code)) << code;

    // The kind digits still choose the class, so the cast succeeds, but no field is filled from so
    // short a code. The type therefore reads Candy on a bottle.
    const auto* bottle = read<BottleCfg>("527");
    EXPECT_EQ(bottle->getElementType(), ElementType::Candy);
    EXPECT_EQ(bottle->getElementColor(), ElementColor::Unset);
    EXPECT_EQ(read<EffectCfg>("16")->getElementType(), ElementType::Candy);
}

TEST_F(ElementCodes, KindsKnowTheirCells) {
    // In the codes ending in 04, the third digit gives the direction and the fourth the length:
    // "013304" covers three cells to the right, "010204" two cells downward, and a 4 as direction
    // covers none. For lamps, three bulbs take two cells and five take three. The lists are
    // compared in order, hence the unusual sequence for "l137".
    const std::pair<const char*, Cells> cases[] = {
        {"101", {{4, 4}}},
        {"013304", {{4, 4}, {4, 5}, {4, 6}}},
        {"010204", {{4, 4}, {5, 4}}},
        {"014204", {}},
        {"L03l02c2t308", {{4, 4}, {4, 3}, {4, 2}}},
        {"L00l02c1t508", {}},
        {"n05w02h01t0915", {{4, 4}, {4, 5}}},
        {"c123r0v1b321", {{4, 4}, {5, 4}}},
        {"c12356r0v0b521", {{4, 4}, {4, 5}, {4, 6}}},
        {"l137", {{5, 4}, {4, 5}, {4, 4}, {5, 5}}},
    };
    for (const auto& [code, cells] : cases) {
        ElementCfg* element = read(code);
        // A code carries no position of its own, so row and column must be set before the cells
        // are asked for.
        element->setRow(4);
        element->setCol(4);
        EXPECT_EQ(element->getOccupiedTiles(), cells) << code;
        // The single-cell query must agree with the full list, both for elements that reach cell
        // (4, 5) and for those that do not.
        EXPECT_EQ(element->isOccupyTile(4, 5), std::ranges::count(cells, Cell{4, 5}) > 0) << code;
    }
}

TEST_F(ElementCodes, EditingKeepsTiesUniqueAndCutsCotton) {
    auto* tie = read<TieCfg>("0102|l310");
    // This cell is already tied. Were it stored twice, the single removal below could leave a copy
    // behind.
    tie->addLinkedTilePos(1, 2);
    tie->addLinkedTilePos(2, 2);
    tie->removeLinkedTilePos(1, 2);
    EXPECT_EQ(cellsOf(tie->getAllLinkedPos()), (Cells{{2, 2}}));

    auto* cotton = read<CottonCfg>("0101|0102|0103|0104|35");
    // A cell outside the chain cuts nothing. The next call keeps 0102 itself and drops 0103 and
    // 0104.
    cotton->removeLinkedTilePosAfter(7, 7);
    cotton->removeLinkedTilePosAfter(1, 2);
    // Unlike a tie, cotton accepts a cell it already holds, so 0101 appears twice in the text.
    cotton->addLinkedTilePos(1, 1);
    EXPECT_EQ(cotton->getCfgCode(), "0101|0102|0101|35");
}

TEST_F(ElementCodes, CottonPictureFollowsTheChain) {
    const TilePos here(4, 4), up(3, 4), down(5, 4), left(4, 3), right(4, 5), far(0, 0);
    // A null pointer means the chain ends on that side. The picture depends on where the
    // neighbours lie: two nulls give the lone piece 14, left and right the straight piece 6.
    const std::tuple<const TilePos*, const TilePos*, int> cases[] = {
        {nullptr, nullptr, 14}, {nullptr, &right, 11}, {nullptr, &up, 13}, {&left, nullptr, 10},
        {&down, nullptr, 7},    {&left, &right, 6},    {&up, &down, 5},    {&right, &down, 1},
        {&up, &right, 2},       {&left, &up, 3},       {&left, &down, 4}};
    for (const auto& [previous, next, picture] : cases) {
        EXPECT_EQ(CottonCfg::getFrameName(previous, &here, next),
                  "GameElement/Cotton/cotton_" + std::to_string(picture) + ".png");
    }
    // A neighbour that does not touch the cell has no picture, and the name comes back empty.
    EXPECT_EQ(CottonCfg::getFrameName(&far, &here, nullptr), "");
}

TEST_F(ElementCodes, PictureTablesFallBackToTheirFirstEntry) {
    EXPECT_EQ(BottleCfg::getAniSkinName(ElementColor::Green), "Green");
    EXPECT_EQ(GlobeCfg::getAniSkinName(ElementColor::None), "White");
    EXPECT_EQ(ShrubCfg::getAniSkinName(3), "Yellow");
    EXPECT_EQ(ShrubCfg::getAniSkinName(0), "Blue");
    EXPECT_EQ(BlastCandyCfg::getAniSkinName(BlastCandyTargetType::Compass), "Compass");
    EXPECT_EQ(PicnicCfg::getTargetFrameName(PicnicTargetType::Cotton), "Picnic/picnic_cotton.png");
    // Braces can build an enum value from a plain number, which lets the test ask for a value that
    // has no entry of its own.
    EXPECT_EQ(PicnicCfg::getTargetFrameName(PicnicTargetType{15}), "Picnic/candy_1.png");
}

TEST_F(ElementCodes, LayerSkipsWhatIsNoElementButKeepsCounting) {
    // The number 7 is no row text but still counts as row 0, so the string is row 1. Its empty,
    // "00" and "039" entries take columns 2 to 4, which puts "02" in column 5.
    const ElementsLayerCfg layer(recordOf(R"({"b": [7, "001,107,,00,039,02"]})"));
    Cells filled;
    for (const auto& [key, element] : layer.getAllElementsDic()) {
        filled.push_back({element->getRow(), element->getCol()});
        EXPECT_EQ(GameKey::getRowCol(key), filled.back());
    }
    EXPECT_EQ(filled, (Cells{{1, 0}, {1, 1}, {1, 5}}));
    EXPECT_EQ(layer.getElementsLayerType(), ElementsLayerType::None);
}

}  // namespace
}  // namespace game
