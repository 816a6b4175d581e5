/*
 * Compares the text tables of all game languages with the English ones, and then the keys named in
 * the source code with the tables. checkTexts takes each table in turn, gathers its English keys
 * and lets checkLanguage look both ways: for keys that a language lacks, and for keys that English
 * lacks. Texts that pass are tested for placeholders and for characters that the font cannot draw.
 * The search through the code comes last, because it needs the keys of all tables. The current
 * language is shared state, which checkLanguage changes as it goes.
 */
#include "tools/gametool/check/TextChecks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/Typeface.h"
#include "game/app/Languages.h"
#include "game/config/CfgValue.h"
#include "game/ui/LabelExt.h"
#include "game/ui/Layout.h"
#include "vantrel2d/value/VLJson.h"

namespace gametool {

using namespace game;

namespace {

using Texts = std::map<std::string, std::string>;
using Keys = std::set<std::string>;

/// The keys that only some languages show, and these languages.
const std::map<std::string, std::vector<Lang>> kKeysOfSomeLanguages{
    {"DailyBonusAlert-day2",
     {Lang::Russian, Lang::Arabic, Lang::SimpleChinese, Lang::TraditionalChinese, Lang::Japanese}},
    {"FailAlert-level2", {Lang::Arabic, Lang::SimpleChinese, Lang::TraditionalChinese}},
    {"GDPRAlert-button1_2", {Lang::Arabic}},
    {"GDPRAlert-button2_2", {Lang::Arabic}},
    {"GDPRAlert-content5",
     {Lang::Russian, Lang::Spanish, Lang::French, Lang::German, Lang::Italian, Lang::Indonesian, Lang::Portuguese,
      Lang::Thai}},
    {"ItemName_1_2", {Lang::Arabic}},
    {"ItemName_3_2", {Lang::Arabic}},
};

/// What the game replaces with a number ("16" in the tutorials), and the mark around coloured words.
constexpr std::string_view kPlaceholders[] = {"{0}", "xxxx", "16", "#"};
constexpr const char* kCodeFolders[] = {"game", "host", "vantrel2d"};

// A key that is not in the map belongs to all languages. "ItemName_1_2" is listed for Arabic
// alone, so German may lack it without a finding.
bool isShownIn(Lang language, const std::string& key) {
    const auto found = kKeysOfSomeLanguages.find(key);
    return found == kKeysOfSomeLanguages.end() || std::ranges::count(found->second, language) > 0;
}

int countOf(std::string_view part, std::string_view text) {
    int count = 0;
    // Goes on behind each match, so matches do not overlap: eight x in a row hold "xxxx" twice.
    // The part must not be empty, or the search would never advance.
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string fileOf(const std::string& table, Lang language) {
    return "text/" + table + "/" + VLLanguageManager::getLanguageCode(language) + ".json";
}

std::optional<Texts> readTexts(const std::string& file) {
    const VLJsonObject* root = VLJson::parseFile(file);
    // No value means that the file could not be parsed or holds no dictionary; an empty dictionary
    // is still a valid, empty table.
    if (!root || !root->dictionaryValue()) return std::nullopt;
    Texts texts;
    for (const auto& [key, text] : CfgValue(root->dictionaryValue()).entries()) {
        // An entry with an empty text is left out, so checkLanguage reports it as missing, just
        // like an absent key.
        if (!key.empty() && !text.text().empty()) texts[key] = text.text();
    }
    return texts;
}

void checkPlaceholders(const std::string& text, const std::string& english, const Findings& findings) {
    // This looks at the text alone, and the loop then compares it with English: two marks against
    // four in English are paired, yet still reported.
    findings.require(countOf("#", text) % 2 == 0, "has a # without its partner");
    for (const std::string_view placeholder : kPlaceholders) {
        const int count = countOf(placeholder, text);
        const int wanted = countOf(placeholder, english);
        findings.require(count == wanted,
                         format("has %d of \"%s\", but English %d", count, std::string(placeholder).c_str(), wanted));
    }
}

/// Shapes the text as a label of the current language would, which reports what it cannot draw.
void checkCharacters(const std::string& text, const Findings& findings) {
    // The shaped result is thrown away; what matters are the missing assets noted on the way,
    // which are collected below even if no typeface was loaded.
    if (Typeface* typeface = Typeface::load(LabelExt::localizedFontFile())) {
        typeface->shape(decodeUtf8(text), isRightToLeft());
    }
    for (const std::string& asset : takeMissingAssets()) findings.add("missing " + asset);
}

void checkLanguage(const std::string& table, Lang language, const Texts& english, const Findings& findings) {
    const std::string file = fileOf(table, language);
    const Findings own = findings.in(file);
    const std::optional<Texts> texts = readTexts(file);
    if (!own.require(texts.has_value(), "is missing or unreadable")) return;

    // Must come before checkCharacters, since the font file and the writing direction are looked
    // up for the current language and not passed in. It stays set after the return.
    VLLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    for (const auto& [key, text] : english) {
        own.in(key).require(texts->contains(key) || !isShownIn(language, key), "is missing");
    }
    for (const auto& [key, text] : *texts) {
        // Skipping an unknown key also keeps english.at() below from throwing.
        if (!own.in(key).require(english.contains(key), "is no key of the English table")) continue;
        checkPlaceholders(text, english.at(key), own.in(key));
        checkCharacters(text, own.in(key));
    }
}

/// A key that the code completes, such as "RoomName-room%d" or "SettingsAlert-", stands for all that start so.
bool isKnown(const std::string& key, const Keys& known) {
    // Without a percent sign find gives npos, and start is then the whole key.
    const std::string start = key.substr(0, key.find('%'));
    if (start == key && !key.ends_with('-')) return known.contains(key);
    // Keys with a common start lie together in the set, and the first key not below that start is
    // the first of them if there are any. For "RoomName-room%d" one look at the key found for
    // "RoomName-room" is therefore enough.
    const auto next = known.lower_bound(start);
    return next != known.end() && next->starts_with(start);
}

/// A literal is taken for a key if it goes straight to a function that looks texts up, or is named like a dialog's.
void checkKeysIn(const std::string& code, const Keys& known, const Findings& findings) {
    // Must match the whole literal, as with "FailAlert-level2". Being static, it is compiled once
    // and not for each file.
    static const std::regex kNamedLikeKey(R"([A-Z]\w*(Alert|Layer|Node|Name)-[\w%]*|Common\.\w+)");
    constexpr std::string_view kLookups[] = {"uiText(", "hostText(", "localizedText(", "localizedLabel(", "setKey("};
    for (const std::string& line : split(code, '\n')) {
        if (trimmed(line).starts_with("//")) continue;
        const std::vector<std::string> parts = split(line, '"');
        // The odd parts are the insides of literals: setKey("Common.ok"); splits into the call,
        // the key and the rest. The bound demands a part after the literal, and so a closing
        // quote.
        for (size_t i = 1; i + 1 < parts.size(); i += 2) {
            const bool lookedUp =
                std::ranges::any_of(kLookups, [&](auto call) { return parts[i - 1].ends_with(call); });
            if (!lookedUp && !std::regex_match(parts[i], kNamedLikeKey)) continue;
            findings.require(isKnown(parts[i], known), "asks for the text " + parts[i] + ", which no table has");
        }
    }
}

void checkCode(const std::filesystem::path& root, const Keys& known, const Findings& findings) {
    // Directory iteration has no fixed order; the sorted set keeps the findings in the same order
    // from run to run.
    std::set<std::filesystem::path> sources;
    for (const char* folder : kCodeFolders) {
        // The iterator below would throw for a folder that does not exist.
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") sources.insert(entry.path());
        }
    }
    for (const std::filesystem::path& source : sources) {
        checkKeysIn(files::read(source.string()).value_or(""), known, findings.in(source.lexically_relative(root)));
    }
}

const RegisteredCheck kRegistered("texts", checkTexts);

}  // namespace

void checkTexts(const Findings& findings) {
    if (!findings.require(files::isFolder("text"), "there is no folder text")) return;
    VLLanguageManager::sharedInstance()->setSupportLanguage(gameLanguages());
    Keys known;
    for (const std::string& table : files::list("text")) {
        // Without a readable English table the other languages are compared with an empty one, so
        // all of their keys are reported besides the English file itself.
        const Texts english = readTexts(fileOf(table, Lang::English)).value_or(Texts());
        for (const auto& [key, text] : english) known.insert(key);
        for (const Lang language : gameLanguages()) checkLanguage(table, language, english, findings);
    }
    // Two steps up from the text folder: /p/assets/text leads to /p, where the code folders are
    // looked for.
    checkCode((std::filesystem::path(files::fullPath("text")) / "../..").lexically_normal(), known, findings);
}

}  // namespace gametool
