/*
 * Checks the small value classes at their edges: text that is split, converted, recased or
 * formatted, points and ranges read from text, versions compared part by part, and random draws.
 * Tables of cases stream the input into the failure message, so a broken row can be told from its
 * neighbours. The random tests seed the shared generator first, which makes their outcomes the
 * same in whatever order the tests run.
 */
#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "tests/vantrel2d/value/ValueTest.h"
#include "vantrel2d/value/VLGeometry.h"
#include "vantrel2d/value/VLRandom.h"
#include "vantrel2d/value/VLRange.h"
#include "vantrel2d/value/VLVersion.h"

namespace vantrel2d {
namespace {

using Strings = ValueTest;
using Pieces = std::vector<std::string>;

TEST_F(Strings, SplitKeepsOrSkipsEmptyPieces) {
    struct Case {
        const char *text, *separator;
        Pieces kept, skipped;
    };
    // An empty text has no pieces even when empty ones are kept, while a lone separator has two.
    // An empty separator gives none either.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}, {"a", "b"}},
        {",a", ",", {"", "a"}, {"a"}},
        {"a,", ",", {"a", ""}, {"a"}},
        {",", ",", {"", ""}, {}},
        {"a::b:", "::", {"a", "b:"}, {"a", "b:"}},
        {"", ",", {}, {}},
        {"a", "", {}, {}},
    };
    for (const auto& [text, separator, kept, skipped] : cases) {
        EXPECT_EQ(VLString::componentsSeparatedByStringV(text, separator, false), kept) << text;
        EXPECT_EQ(VLString::componentsSeparatedByStringV(text, separator, true), skipped) << text;
    }
}

TEST_F(Strings, ParseWhatTheyBeginWith) {
    EXPECT_EQ(VLString::intValue(" -42abc"), -42);
    EXPECT_EQ(VLString::intValue("0x10"), 0);
    // The minus sign wraps round instead of failing.
    EXPECT_EQ(VLString::uintValue("-1"), UINT_MAX);
    EXPECT_EQ(VLString::floatValue("0.1x"), 0.1f);
    for (const char* text : {"", "0", "FALSE"}) EXPECT_FALSE(VLString::boolValue(text)) << text;
    // The whole text counts: a second zero or a trailing space is enough to make it true.
    for (const char* text : {"no", "00", "false "}) EXPECT_TRUE(VLString::boolValue(text)) << text;
}

TEST_F(Strings, WorkOnBytes) {
    // Only ASCII letters change, so the bytes of the umlaut stay, and so do the neighbours of Z
    // and z in the table.
    EXPECT_EQ(VLString::lowercaseString("ÄBZ["), "Äbz[");
    EXPECT_EQ(VLString::uppercaseString("äaz{"), "äAZ{");
    // The texts differ only behind a zero byte, where the comparison has already stopped.
    EXPECT_TRUE(VLString(std::string("a\0b", 3)) == std::string("a\0c", 3));
    EXPECT_EQ(VLString::createWithFormat("%d-%s", 7, "x")->getString(), "7-x");
    // Longer output is cut off, here from 200000 characters to 102399.
    EXPECT_EQ(VLString::createWithFormat("%200000d", 1)->length(), 102399u);
}

TEST(Points, MissingCoordinatesAreZero) {
    const std::pair<const char*, Vec2> cases[] = {
        {"3,4.5", {3, 4.5f}}, {"3", {3, 0}}, {",4", {0, 4}}, {"", {}}, {"1,2,3", {1, 2}}};
    for (const auto& [text, point] : cases) EXPECT_EQ(VLVec2(text).getVec2(), point) << text;
}

TEST(Ranges, KeepTheirEndsInOrder) {
    const auto ends = [](const VLRange& range) { return std::pair(range.floatFrom(), range.floatTo()); };
    VLRange range(5, 2);
    EXPECT_TRUE(range.contains(5));
    EXPECT_FALSE(range.contains(5.5f));
    // The new start lies beyond the end 5, so the two swap and 5 becomes the start.
    range.setFrom(9);
    EXPECT_EQ(ends(range), std::pair(5.f, 9.f));
    range.setTo(1.5f);
    EXPECT_EQ(ends(range), std::pair(1.5f, 5.f));
    EXPECT_EQ(ends(VLRange("7")), std::pair(0.f, 7.f));
}

TEST(Versions, ComparePartByPart) {
    EXPECT_TRUE(VLVersion("1.10") > "1.9");
    // An empty part counts as 0, and parts after the fourth are dropped.
    EXPECT_TRUE(VLVersion("1..3.4.5") == VLVersion(1, 0, 3, 4));
    EXPECT_TRUE(VLVersion("1.2") >= "1.2.0.0");
    EXPECT_TRUE(VLVersion("0.0.0.1") > nullptr);
    EXPECT_TRUE(VLVersion("0.0.-1.5") < nullptr);

    VLVersion version(1, 2, 3, 4);
    // Assigning a text replaces only the parts it names, so 3 and 4 stay.
    version = "2.1";
    EXPECT_TRUE(version == "2.1.3.4");
}

TEST(Chance, RangesIncludeBothEndsInEitherOrder) {
    rng::seed(1);
    const auto outcomes = [](auto draw) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(draw());
        return seen;
    };
    EXPECT_EQ(outcomes([] { return VLRandom::randomInt(-2); }), (std::set{-2, -1, 0}));
    // The second number is a spread to both sides whose sign doesn't matter: 10 - 1 to 10 + 1.
    EXPECT_EQ(outcomes([] { return VLRandom::randomIntRange(10, -1); }), (std::set{9, 10, 11}));
    // The upper end would overflow, so it stops at INT_MAX.
    EXPECT_EQ(outcomes([] { return VLRandom::randomIntRange(INT_MAX, 1); }), (std::set{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(outcomes([] { return static_cast<int>(VLRandom::randomFloatRange(5, -1)); }), (std::set{4, 5}));
}

TEST(Chance, ASingleOutcomeTakesNoDraw) {
    rng::seed(7);
    // The same number can come again at the end only if the two calls between took nothing from
    // the generator.
    const auto first = rng::next();
    rng::seed(7);
    EXPECT_EQ(VLRandom::randomIntBetween(5, 5), 5);
    EXPECT_EQ(VLRandom::randomFloatBetween(3, 3), 3);
    EXPECT_EQ(rng::next(), first);
}

}  // namespace
}  // namespace vantrel2d
