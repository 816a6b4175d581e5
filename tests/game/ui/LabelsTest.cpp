/*
 * Tests how labels size, colour and animate their text, and how times and coins are written out.
 * The label tests build a label, change its text, its font size, the language or the time, and
 * read back the resulting scale, font or letters. The tests of dates and coins compare plain
 * return values and put nothing on the stage.
 */
#include "game/ui/CommonUtil.h"
#include "game/ui/DateUtils.h"
#include "game/ui/LabelAnimated.h"
#include "game/ui/Labels.h"
#include "tests/game/ui/WidgetTest.h"

namespace game {
namespace {

using Labels = WidgetTest;

TEST_F(Labels, ShrinkToTheirWidthAndGrowBack) {
    // Ten digits at size 40 are scaled down to the width of 100. A single digit fits, so the scale
    // must return to exactly 1, neither staying small nor growing to fill the width.
    LabelExt* label = numberLabel("1234567890", {.size = 40, .fitWidth = 100});
    EXPECT_NEAR(label->getScaledSize().width, 100, 0.01);
    label->setString("1");
    EXPECT_EQ(label->getScale(), 1);
}

TEST_F(Labels, TakeTheLargestFontThatFitsTheirBox) {
    LabelExt* label = plainLabel("Far too many words for so small a box", {.size = 40, .fitBox = {150, 60}});
    EXPECT_LE(label->getHeight(), 60);
    // A font only 0.2 larger must already be too high for the box, which shows that the chosen
    // size was the largest to within that step.
    label->setFontSize(label->getFontSize() + 0.2f);
    EXPECT_GT(label->getHeight(), 60);
}

TEST_F(Labels, OfAKeyFollowTheLanguageAndPlainOnesDoNot) {
    // The size is 100 in Thai and 80 in the other languages tried. Both labels are made before the
    // language changes, so the keyed one has to update itself when the change is announced.
    const TextLook look{.size = pxByLanguage(80, {{Lang::Thai, 100}}), .effect = TextEffect::Title};
    const auto* keyed = stage(localizedLabel("TopInfoNode-full", look));
    const auto* plain = stage(plainLabel("Full", look));
    speak(Lang::Thai);
    EXPECT_EQ(keyed->getFontFile(), "Font/Itim-Regular.otf");
    EXPECT_EQ(keyed->getFontSize(), px(100));
    EXPECT_EQ(keyed->getInk().outlineColor, Color::hex(0x175BD7));
    EXPECT_EQ(plain->getFontFile(), kDisplayFont);
    speak(Lang::Russian);
    EXPECT_EQ(keyed->getFontSize(), px(80));
}

TEST_F(Labels, MarksColourTheLettersBetweenThem) {
    // The colors have one character for each letter shown, R for a marked one. In "#ab##c#" one
    // stretch ends where the next begins. In "é##b#c" the empty pair colours nothing, the last
    // mark stays open to the end of the text, and é counts as one letter although it takes two
    // bytes.
    const struct {
        const char *marked, *shown, *colors;
    } cases[] = {{"a#bc#d", "abcd", "-RR-"}, {"#ab##c#", "abc", "RRR"}, {"é##b#c", "ébc", "--R"}};
    for (const auto& [marked, shown, colors] : cases) {
        auto* label = LabelAnimated::createWithLocalizationTTF(marked, 20);
        // The marked letters are made white after the label is built, so that they can be told
        // from the rest by their colour. This needs the other letters to have a different one.
        label->setRedTextColor(kWhite);
        std::string found;
        for (const Node* letter : label->getChildren()) found += letter->getColor() == kWhite ? 'R' : '-';
        EXPECT_EQ(label->getString(), shown);
        EXPECT_EQ(found, colors) << marked;
    }
}

TEST_F(Labels, TheTypewriterSpreadsItsLettersAndAlwaysCallsBack) {
    // A single letter and a lone space are the edge cases: there is little or nothing to spread
    // out, yet the callback must still come exactly once.
    for (const char* text : {"Sweet", "A", " "}) {
        auto* label = stage(LabelAnimated::createWithLocalizationTTF(text, 20));
        int calls = 0;
        label->animateInTypeWriter(1, false, [&] { ++calls; });
        session.wait(0.6);
        // Only "Sweet" has letters 2 and 3. At 0.6 of its one second the third letter is out at
        // full size and the fourth has not begun.
        if (label->getLength() == 5) {
            EXPECT_EQ(label->getLetter(2)->getScale(), 1);
            EXPECT_EQ(label->getLetter(3)->getScale(), 0);
        }
        session.wait(0.6);
        EXPECT_EQ(calls, 1) << text;
    }
}

TEST_F(Labels, EveryEntranceLeavesTheLettersWhereTheyBelong) {
    using L = LabelAnimated;
    const std::function<void(L*)> entrances[] = {
        [](L* l) { l->animateInFlyInFromLeft(1); },  [](L* l) { l->animateInFlyInFromRight(1); },
        [](L* l) { l->animateInFlyInFromTop(1); },   [](L* l) { l->animateInFlyInFromBottom(1); },
        [](L* l) { l->animateInDropFromTop(1); },    [](L* l) { l->animateInSwell(1); },
        [](L* l) { l->animateInRevealFromLeft(1); }, [](L* l) { l->animateInSpin(1, 2); },
        [](L* l) { l->animateInVortex(1, 2); },      [](L* l) { l->animateStretchElastic(1, 1, 2); }};
    for (const auto& entrance : entrances) {
        SCOPED_TRACE(&entrance - entrances);
        auto* label = stage(L::createWithLocalizationTTF("Sweet", 20));
        const Node* letter = label->getLetter(3);
        // Taken before the entrance starts, since the entrance may move the letters at once.
        const Vec2 home = letter->getWorldPosition();
        entrance(label);
        // Long enough for each of the entrances to finish, the longer ones with extra arguments
        // included.
        session.wait(3.2);
        EXPECT_LT(letter->getWorldPosition().distance(home), 0.1);
        EXPECT_EQ(letter->getDisplayedOpacity(), 255);
        EXPECT_EQ(letter->getScale(), 1);
        label->removeFromParent();
        // With the label itself removed, any label still found would be one that the entrance had
        // added to the scene and left there.
        EXPECT_TRUE(scene()->getChildren<L>().empty());
    }
}

TEST_F(Labels, CountdownsAndCoinsReadAsTheyShould) {
    // 3725 seconds are 1 h, 2 min and 5 s. With true, the hours are dropped when there are none;
    // with false they stay, and a negative time reads as zero. 88000 is a day and 1600 s, too
    // little for an hour to be shown, while 90000 is a day and exactly one hour. From two days on,
    // the hours are left out.
    const std::pair<std::string, const char*> cases[] = {
        {DateUtils::localizedCountdown(3725, true), "01:02:05"},
        {DateUtils::localizedCountdown(125, true), "02:05"},
        {DateUtils::localizedCountdown(-5, false), "00:00:00"},
        {DateUtils::localizedCountdown(88000, false), "1 day"},
        {DateUtils::localizedCountdown(90000, false), "1d 1h"},
        {DateUtils::localizedCountdown(200000, false), "2 days"},
        {DateUtils::getCountDownStringDaysHours(86400), "1 day 1 h"},
        {CommonUtil::getCoinNumString(1002003), "1 002 003"},
        {CommonUtil::getCoinNumString(-5000), "-5000"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Labels, DaysAreToldApartToTheSecond) {
    // A multiple of 86400 is midnight in UTC. The second before it belongs to the day before, and
    // 86399 seconds later is the last second of the same day.
    const double midnight = 20000 * 86400.0;
    EXPECT_FALSE(DateUtils::isSameDay(midnight - 1, midnight));
    EXPECT_TRUE(DateUtils::isSameDay(midnight, midnight + 86399));
}

}  // namespace
}  // namespace game
