/*
 * Checks how a language is chosen and what then follows from it: file names, text tables, fitted
 * values, durations and the contact mail. Most tests set the scripted device answers or call
 * speak, which makes a language supported and then current, put small files into the temporary
 * asset folder and compare what the lookups return. Lookups that had to fall back are checked
 * through takeMissingAssets. One test reads texts on a second thread while the first keeps
 * switching languages.
 */
#include <atomic>
#include <thread>

#include "engine/core/BuildSettings.h"
#include "tests/vantrel2d/service/ServiceTest.h"
#include "vantrel2d/service/HostCalls.h"
#include "vantrel2d/service/VLAppHelper.h"
#include "vantrel2d/service/VLLanguageFit.h"
#include "vantrel2d/service/VLLocalizedFile.h"
#include "vantrel2d/service/VLLocalizedString.h"
#include "vantrel2d/service/VLTimerUtil.h"

namespace vantrel2d {
namespace {

using enum VLLanguageType;
using Languages = ServiceTest;

std::string localizedFile(const std::string& name, bool check) {
    return VLLocalizedFile::sharedInstance()->getLocalizedFile(name, check);
}

TEST_F(Languages, DeviceCodeMapsToALanguage) {
    // A region after the language is ignored, as in "fr_CA", but case matters: "TH" is not "th".
    // Codes that match nothing, the empty one included, end up as English.
    const std::pair<std::string, VLLanguageType> cases[] = {
        {"fr_CA", French}, {"bg", Bulgarian}, {"zh", SimpleChinese}, {"th", Thai},  {"in_ID", Indonesian},
        {"TH", English},   {"t", English},    {"sv", English},       {"", English},
    };
    for (const auto& [code, language] : cases) {
        java.answers["getLanguageCode"] = code;
        EXPECT_EQ(VLLanguageManager().getSystemLanguage(), language) << code;
    }
    // The code "zh" alone means simplified Chinese; the second device answer is what turns it into
    // traditional.
    java.answers = {{"getLanguageCode", std::string("zh")}, {"isChineseTraditionalSystem", true}};
    EXPECT_EQ(VLLanguageManager().getSystemLanguage(), TraditionalChinese);
}

TEST_F(Languages, OnlyASupportedLanguageBecomesCurrent) {
    java.answers["getLanguageCode"] = std::string("fr");
    VLLanguageManager manager;
    // The device speaks French, but English stays current as long as French is not supported.
    EXPECT_EQ(manager.getCurrentGameLanguage(), English);
    manager.addSupportLanguage(French);
    manager.setCurrentGameLanguage(Dutch);
    EXPECT_EQ(manager.getCurrentGameLanguage(), English);
    EXPECT_EQ(log.count("Unsupport language!"), 1);

    manager.setSupportLanguage({German, French});
    // German comes first in the new list, yet French is taken because it is the device language.
    EXPECT_EQ(manager.getCurrentGameLanguage(), French);
}

TEST_F(Languages, SuffixGoesBeforeTheExtension) {
    speak(French);
    // The suffix goes before the last dot, except that ".pvr.z" is kept whole. A name that already
    // carries the suffix is left as it is, so localising twice does no harm.
    const std::pair<const char*, const char*> cases[] = {
        {"Text/a.plist", "Text/a-Fr.plist"},
        {"room.pvr.z", "room-Fr.pvr.z"},
        {"a.gz", "a-Fr.gz"},
        {".z", "-Fr.z"},
        {"a.b.png", "a.b-Fr.png"},
        {"plain", "plain-Fr"},
        {"dir.x/file", "dir-Fr.x/file"},
        {"a-Fr.png", "a-Fr.png"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(localizedFile(name, false), expected);
    VLLocalizedFile::sharedInstance()->setSuffixForLanguage("", French);
    EXPECT_EQ(localizedFile("a.png", false), "a.png");
}

TEST_F(Languages, FilesFallBackToTheOtherChineseThenEnglishThenThePlainName) {
    speak(TraditionalChinese);
    // Drops the reports collected so far, so that the comparisons below see only their own
    // lookups.
    takeMissingAssets();
    EXPECT_EQ(localizedFile("a.png", true), "a.png");
    EXPECT_EQ(takeMissingAssets(), Lines{"localised file a-Zht.png"});
    // The files are added from the weakest fallback to the best, and the earlier ones stay in
    // place, so each round shows the new file winning over all those before it. The report
    // disappears only once the traditional Chinese file itself exists.
    for (const std::string better : {"a-En.png", "a-Zh.png", "a-Zht.png"}) {
        addAsset(better);
        EXPECT_EQ(localizedFile("a.png", true), better);
        EXPECT_EQ(takeMissingAssets(), better == "a-Zht.png" ? Lines{} : Lines{"localised file a-Zht.png"});
    }
}

TEST_F(Languages, AFileThatNoLanguageHasIsNamedInTheCurrentOne) {
    addAsset("plain.png");
    for (const auto& [language, missing] :
         {std::pair(English, "a-En.png"), {French, "a-Fr.png"}, {SimpleChinese, "a-Zh.png"}}) {
        speak(language);
        takeMissingAssets();
        EXPECT_EQ(localizedFile("a.png", true), "a.png");
        EXPECT_EQ(localizedFile("plain.png", true), "plain.png") << "a file that is not localised";
        // Two lookups but one line: a plain file that exists counts as not localised and is not
        // reported, while a name found nowhere is reported with the current language's suffix.
        EXPECT_EQ(takeMissingAssets(), Lines{std::string("localised file ") + missing});
    }
}

TEST_F(Languages, TablesAreCachedUntilTheLanguageChangesAndFallBackWhole) {
    // A table that is not there is not remembered as empty: the same lookup succeeds once the file
    // has been added.
    EXPECT_EQ(localizedText("play", "ui.plist"), "");
    addTable("ui-En.plist", {{"play", "Play"}, {"quit", "Quit"}});
    addTable("ui-Fr.plist", {{"play", "Jouer"}});
    EXPECT_EQ(localizedText("play", "ui.plist"), "Play");

    addTable("ui-En.plist", {{"play", "Go"}});
    // Choosing the language that is already current keeps the cache, so the old "Play" is still
    // returned. The switch to German drops it, and as German has no table, the rewritten English
    // one is read.
    speak(English);
    EXPECT_EQ(localizedText("play", "ui.plist"), "Play");
    speak(German);
    EXPECT_EQ(localizedText("play", "ui.plist"), "Go");

    speak(French);
    takeMissingAssets();
    EXPECT_EQ(localizedText("play", "ui.plist"), "Jouer");
    // The fallback is for whole tables, not single texts: the French table exists, so the English
    // "Quit" is not used and the text is empty and reported.
    EXPECT_TRUE(VLLocalizedString::sharedInstance()->getLocalizedString("quit", "ui.plist")->empty());
    EXPECT_EQ(takeMissingAssets(), Lines{"text quit in ui.plist"});
}

TEST_F(Languages, HostThreadLooksTextsUpWhileTheLanguageChanges) {
    addTable("ui-En.plist", {{"play", "Play"}});
    addTable("ui-Fr.plist", {{"play", "Jouer"}});
    speak(English);
    std::atomic<bool> done = false;
    std::thread host([&] {
        for (int i = 0; i < 2000; ++i) {
            const std::string text = hostcalls::getLocalizedString("play", "ui.plist");
            // Either language is a right answer at any moment; an empty text would mean that the
            // lookup met a half-made change.
            EXPECT_TRUE(text == "Play" || text == "Jouer") << text;
        }
        done = true;
    });
    for (bool french = true; !done; french = !french) {
        speak(french ? French : English);
        // Sets the suffix that French already has, so the names stay the same while the suffix is
        // written during the other thread's lookups.
        VLLocalizedFile::sharedInstance()->setSuffixForLanguage("-Fr", French);
        EXPECT_EQ(localizedText("play", "ui.plist"), french ? "Jouer" : "Play");
    }
    host.join();
}

TEST_F(Languages, FitValuesKeepTheLanguageOfTheirMakingOrEnglish) {
    // German has no number of its own and gets the English 30. The switch to Spanish before
    // reading shows that the language is fixed when the object is made.
    for (const auto& [language, expected] : {std::pair(French, 26), {Russian, 24}, {German, 30}}) {
        speak(language);
        VLLanguageFitNumber size(26, French);
        size.setNumber(30, English);
        size.setNumber(24, Russian);
        speak(Spanish);
        EXPECT_EQ(size.intValue(), expected);
    }
    // Neither the current language nor English has been given a text, so there is none to return.
    EXPECT_EQ(VLLanguageFitString("x", Thai).getString(), nullptr);
}

TEST_F(Languages, DurationsFollowTheLanguage) {
    ValueMap words;
    // Each unit gets three texts, for "Day" these are "Day", "Days" and "Days.Short" with the
    // value "D".
    for (const std::string unit : {"Day", "Hour", "Minute", "Second"}) {
        words.insert({{unit, unit}, {unit + "s", unit + "s"}, {unit + "s.Short", unit.substr(0, 1)}});
    }
    // Stored under the plain name, so every language below finds the same words by falling back.
    addTable(VLTimerUtil::kLocalizedFile, words);
    using T = VLTimerUtil;
    // The smaller unit becomes a decimal in the one-unit forms: 36 hours are 1.5 days. In the
    // two-unit forms it carries over and a zero part is left out: 120 minutes are "2 Hours".
    // Amounts up to 1, zero included, take the singular.
    const std::pair<std::string, const char*> cases[] = {
        {T::localizedDays(1, 2), "1 Day"},
        {T::localizedDays(0, 12), "0.5 Day"},
        {T::localizedDays(0, 36), "1.5 Days"},
        {T::localizedHours(2, 6), "2 Hours"},
        {T::localizedHours(1, 7), "1.1 Hours"},
        {T::localizedMinutesShort(1, 30), "1.5M"},
        {T::localizedDaysHours(1, 1), "1 Day 1 Hour"},
        {T::localizedHoursMinutes(0, 120), "2 Hours"},
        {T::localizedDaysHoursShort(1, 5), "1D 5H"},
        {T::localizedMinutesSecondsShort(0, 60), "1M"},
        {T::localizedSeconds(0), "0 Second"},
        {T::localizedSeconds(2), "2 Seconds"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // Only the language differs here: German writes a decimal comma, and Japanese puts no space
    // before the unit.
    for (const auto& [language, expected] :
         {std::pair(German, "1,5 Days"), {Polish, "1.5 Days"}, {Japanese, "1.5Days"}}) {
        speak(language);
        EXPECT_EQ(T::localizedDays(1, 12), expected);
    }
}

TEST_F(Languages, ContactEmailIsMadeOfTheDefaultTablesTexts) {
    addTable(kVLLocalizedDefaultPlist,
             {{"Support", " Help"}, {"SupportMessage", "Hello"}, {"SupportMessageKeep", "Keep"}});
    java.answers = {{"getAppName", std::string("Game")}, {"getAppVersion", std::string("1.0.2")}};
    VLAppHelper::showContactEmail();
    // The subject has no separator of its own before the support text, so the space comes from "
    // Help". Four line breaks between the two messages leave room for the user to write.
    EXPECT_EQ(java.calls["showContactEmail"].at(0),
              (std::vector<JavaValue>{std::string(kContactEmail), std::string("Game Android V1.0.2 Help"),
                                      std::string("Hello\n\n\n\nKeep")}));
}

}  // namespace
}  // namespace vantrel2d
