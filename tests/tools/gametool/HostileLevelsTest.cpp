// Real levels changed as a careless or hostile level maker might change them. Each changed level must be refused by
// the check and by the packer, both naming the file and the field, or else, being a level still, open and play a few
// moves. Under the sanitizers this also shows that no value in a level file leads to undefined behaviour.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <variant>

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "game/config/LevelCfg.h"
#include "game/config/LevelRule.h"
#include "tools/gametool/Pack.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/session/Session.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLJson.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"
#include "vantrel2d/value/VLTypedAccess.h"

namespace gametool {
namespace {

using namespace game;

/// Between them these hold every layer, several pages and checkpoints, belts, portals, refill rules of pages and
/// tiles, and a guest who comes later.
constexpr int kSourceLevels[] = {1, 176, 203, 474, 571, 891};
/// Each changed level plays this many moves, if it is a level still.
constexpr int kMovesPlayed = 3;
/// Changed levels made from one seed.
constexpr int kMutantsPerSeed = 40;

/// One step into a record: a key, or an index into a list.
using Step = std::variant<std::string, long>;
using Path = std::vector<Step>;

Ref* child(Ref* node, const Step& step) {
    if (const auto* key = std::get_if<std::string>(&step)) {
        const auto* record = dynamic_cast<VLDictionary*>(node);
        return record ? record->objectForKey(*key) : nullptr;
    }
    const auto* list = dynamic_cast<VLArray*>(node);
    return list ? list->at(std::get<long>(step)) : nullptr;
}

Ref* at(Ref* root, const Path& path) {
    for (const Step& step : path) root = child(root, step);
    return root;
}

/// Puts the value in the place, or takes what is there away if it is null.
void put(Ref* root, const Path& path, Ref* value) {
    Ref* parent = at(root, Path(path.begin(), path.end() - 1));
    if (const auto* key = std::get_if<std::string>(&path.back())) {
        auto* record = dynamic_cast<VLDictionary*>(parent);
        if (value) {
            record->setObjectForKey(value, *key);
        } else {
            record->removeObjectForKey(*key);
        }
    } else if (value) {
        static_cast<VLArray*>(parent)->replace(std::get<long>(path.back()), value);
    } else {
        static_cast<VLArray*>(parent)->removeAtIndex(std::get<long>(path.back()));
    }
}

/// Every place in a record, containers first.
void collectPaths(Ref* node, Path& path, std::vector<Path>& paths) {
    if (!path.empty()) paths.push_back(path);
    if (const auto* record = dynamic_cast<VLDictionary*>(node)) {
        for (const auto& [key, value] : *record) {
            path.emplace_back(key);
            collectPaths(value, path, paths);
            path.pop_back();
        }
    } else if (const auto* list = dynamic_cast<VLArray*>(node)) {
        for (long index = 0; index < list->count(); ++index) {
            path.emplace_back(index);
            collectPaths(list->at(index), path, paths);
            path.pop_back();
        }
    }
}

/// The kind of a place: its path with page, layer, checkpoint and list numbers left out, "l.*.n.*.b".
std::string kindOf(const Path& path) {
    std::string kind;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto* key = std::get_if<std::string>(&path[i]);
        const bool isNumbered = !key || (i > 0 && (path[i - 1] == Step("l") || path[i - 1] == Step("n")));
        kind += (i == 0 ? "" : ".") + (isNumbered ? std::string("*") : *key);
    }
    return kind;
}

/// Where codes stand: a row of a tile layer or of an element layer.
bool isCodeRow(Ref* root, const Path& path) {
    return path.size() >= 2 && std::holds_alternative<long>(path.back()) && dynamic_cast<VLString*>(at(root, path)) &&
           (path[path.size() - 2] == Step("d") || path[path.size() - 2] == Step("b"));
}

/// A copy that shares nothing with the original, so that a part of a record can be put into the record itself; null
/// for one too deep to copy.
Ref* copyOf(Ref* value) {
    const VLString* text = VLJson::writeJson(VLArray::create({value}));
    const VLJsonObject* root = text ? VLJson::parseJson(text->getString()) : nullptr;
    VLArray* copied = root ? root->arrayValue() : nullptr;
    return copied ? copied->at(0) : nullptr;
}

Ref* deeplyNested(int depth) {
    Ref* value = make<VLArray>();
    for (int level = 1; level < depth; ++level) value = VLArray::create({value});
    return value;
}

/// Values of every field kind that no level should hold, or should hold only where they happen to fit: each of a
/// field's kinds of value, in one of its forms.
std::vector<std::vector<RefPtr<Ref>>> hostileValues() {
    return {
        {make<VLNumber>(std::numeric_limits<int>::max()), make<VLString>("2147483647"),
         make<VLNumber>(std::numeric_limits<int64_t>::max()), make<VLString>("99999999999999999999999"),
         make<VLNumber>(1e300)},
        {make<VLNumber>(-1), make<VLNumber>(std::numeric_limits<int>::min()), make<VLString>("-3")},
        {make<VLNumber>(0), make<VLString>("0")},
        {make<VLString>("seven"), make<VLArray>(), make<VLDictionary>(), make<VLNumber>(true), make<VLNumber>(0.5)},
        {deeplyNested(200)},
        {make<VLString>(std::string(200'000, '7'))},
    };
}

/// Codes that no cell should hold, or should hold only where they happen to fit.
const std::vector<std::string> kHostileCodes = {
    "zz9",
    "e999",
    "999",
    "",
    "9",
    "-1",
    "3x",
    "o9i93",
    "er99ec993",
    "xr00xc003",
    "ct93",
    "l9999999999901",
    "e316|e316|e316|l909",
    "0000|0000|34",
    "L99l99c9t908",
    "n99w99h99t9915",
    "c99999999r1v1b921",
    "l137",
    "00|00|00",
    std::string(600, '1') + "01",
    "i1i13",
    "|||01",
    "901",
    "l105",
};

/// Changes a code in a row: swaps one code for another, or tampers with its characters.
std::string tamperedRow(const std::string& row, std::mt19937& dice, const std::vector<std::string>& realCodes) {
    auto codes = split(row, ',');
    std::string& code = codes[dice() % codes.size()];
    switch (dice() % 6) {
        case 0: code = kHostileCodes[dice() % kHostileCodes.size()]; break;
        case 1: code = realCodes[dice() % realCodes.size()]; break;
        case 2:
            if (!code.empty()) code[dice() % code.size()] = "0123456789abcdeilnrtwx|-L"[dice() % 25];
            break;
        case 3: code = code.substr(0, dice() % (code.size() + 1)); break;
        case 4: code += realCodes[dice() % realCodes.size()]; break;
        default: codes.push_back(realCodes[dice() % realCodes.size()]); break;
    }
    std::string joined;
    for (const std::string& each : codes) joined += (joined.empty() ? "" : ",") + each;
    return joined;
}

struct Mutant {
    int source;
    std::string change;
    std::string text;
};

class HostileLevels : public ::testing::Test {
protected:
    HostileLevels() {
        session.start();
        for (const int number : kSourceLevels) {
            const auto text = files::read(kSourceAssets + configfiles::levelSource(number));
            if (!text) throw std::runtime_error("cannot read level " + std::to_string(number));
            sources[number] = *text;
        }
        for (const auto& [number, text] : sources) {
            Ref* root = parsed(text);
            Path path;
            collectPaths(root, path, paths[number]);
            for (const Path& place : paths[number]) {
                if (!isCodeRow(root, place)) continue;
                for (const std::string& code : split(static_cast<VLString*>(at(root, place))->getString(), ',')) {
                    realCodes.push_back(code);
                }
            }
        }
    }

    static Ref* parsed(const std::string& text) {
        const VLJsonObject* root = VLJson::parseJson(text);
        return root ? LevelRule::valueOf(*root) : nullptr;
    }
    static std::string textOf(Ref* root) {
        const VLString* text = VLJson::writeJson(static_cast<VLDictionary*>(root));
        return text ? text->getString() : std::string();
    }

    Mutant changed(int number, const Path& place, Ref* value, const std::string& change) const {
        Ref* root = parsed(sources.at(number));
        put(root, place, value);
        return {number, change, textOf(root)};
    }

    /// Each changed level is refused by the check and the packer with the rule's faults, file and field named, or
    /// opens and plays. Returns how many were refused and how many played.
    std::pair<int, int> require(const std::vector<Mutant>& mutants, std::uint32_t seed) {
        std::pair<int, int> counts;
        for (std::size_t first = 0; first < mutants.size(); first += kGameTotalLevelNum) {
            const auto last = std::min(mutants.size(), first + kGameTotalLevelNum);
            const auto [refused, played] =
                requireOfOnePackage(std::vector<Mutant>(mutants.begin() + static_cast<long>(first),
                                                        mutants.begin() + static_cast<long>(last)),
                                    seed);
            counts.first += refused;
            counts.second += played;
        }
        return counts;
    }

    std::pair<int, int> requireOfOnePackage(const std::vector<Mutant>& mutants, std::uint32_t seed) {
        const TemporaryFolder folder;
        const std::string tree = folder.path() + "sources/";
        copyTables(tree);
        std::vector<std::pair<std::string, std::string>> refusals;
        int played = 0;
        for (std::size_t i = 0; i < mutants.size(); ++i) {
            const PoolScope pool;
            const Mutant& mutant = mutants[i];
            const std::string file = configfiles::levelSource(static_cast<int>(i) + 1);
            const std::string what =
                format("%s, made from level %d by %s", file.c_str(), mutant.source, shortened(mutant.change).c_str());
            // Written plainly: the game's own writes wait for the disk.
            EXPECT_TRUE(std::ofstream(tree + file) << mutant.text) << what;
            Ref* record = parsed(mutant.text);
            const auto faults = LevelRule::faultsOf(record);

            std::vector<std::string> problems;
            checkLevel(mutant.source, record, Findings(problems).in(file));
            for (const LevelFault& fault : faults) {
                EXPECT_THAT(problems, testing::Contains(file + ": " + fault.text())) << what;
                EXPECT_TRUE(!fault.field.empty() || !dynamic_cast<VLDictionary*>(record)) << what;
            }
            if (!faults.empty()) {
                refusals.emplace_back(file, file + ": " + faults.front().text());
                continue;
            }
            const RefPtr level = makeOwned<LevelCfg>(mutant.source, static_cast<VLDictionary*>(record));
            const PlayResult result =
                playLevel(session, level, {.seed = seed, .stopAfterMoves = kMovesPlayed, .playsBonus = false});
            EXPECT_LE(result.movesUsed, kMovesPlayed) << what;
            ++played;
        }
        if (refusals.empty()) return {0, played};
        try {
            packConfiguration(tree, folder.path() + "assets/");
            ADD_FAILURE() << "the packer took " << refusals.size() << " levels that break the rule";
        } catch (const std::runtime_error& refusal) {
            const std::string message = refusal.what() + std::string("\n");
            for (const auto& [file, line] : refusals) {
                EXPECT_THAT(message, testing::HasSubstr(line + "\n")) << file;
            }
        }
        return {static_cast<int>(refusals.size()), played};
    }

    static std::string shortened(const std::string& text) {
        return text.size() > 80 ? text.substr(0, 80) + "..." : text;
    }

    /// The tables, without which nothing is packed, and no level.
    static void copyTables(const std::string& tree) {
        namespace fs = std::filesystem;
        fs::create_directories(tree + "ConfigDev/Levels");
        fs::copy(std::string(kSourceAssets) + configfiles::kFolder, tree + configfiles::kFolder,
                 fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(std::string(kSourceAssets) + "ConfigDev")) {
            const std::string name = entry.path().filename().string();
            if (name != "Levels" && name != "Levels_B") {
                fs::copy(entry.path(), tree + "ConfigDev/" + name, fs::copy_options::recursive);
            }
        }
    }

    Session session;
    std::map<int, std::string> sources;
    std::map<int, std::vector<Path>> paths;
    std::vector<std::string> realCodes;
};

std::string describePath(const Path& path) {
    std::string text;
    for (const Step& step : path) {
        if (const auto* key = std::get_if<std::string>(&step)) {
            text += (text.empty() ? "" : ".") + *key;
        } else {
            text += format("[%ld]", std::get<long>(step));
        }
    }
    return text;
}

std::string describeValue(Ref* value) {
    if (!value) return "nothing";
    if (const auto* text = dynamic_cast<VLString*>(value)) {
        const std::string& whole = text->getString();
        return whole.size() > 20 ? format("a text of %zu characters", whole.size()) : "\"" + whole + "\"";
    }
    if (const auto* number = dynamic_cast<VLNumber*>(value)) return format("%g", number->doubleValue());
    if (const auto* list = dynamic_cast<VLArray*>(value)) return list->count() ? "a deep list" : "[]";
    return "{}";
}

TEST_F(HostileLevels, EveryKindOfFieldRefusesWhatItCannotHold) {
    // One place of each kind, with each hostile value in it, or taken away.
    std::vector<Mutant> mutants;
    std::set<std::string> kinds;
    const auto values = hostileValues();
    for (const auto& [number, places] : paths) {
        Ref* root = parsed(sources[number]);
        for (const Path& place : places) {
            if (!kinds.insert(kindOf(place)).second) continue;
            for (const auto& forms : values) {
                Ref* value = forms[kinds.size() % forms.size()];
                mutants.push_back(changed(number, place, value, describePath(place) + " = " + describeValue(value)));
            }
            mutants.push_back(changed(number, place, nullptr, describePath(place) + " taken away"));
            if (!isCodeRow(root, place)) continue;
            const std::string row = static_cast<VLString*>(at(root, place))->getString();
            for (const std::string& code : kHostileCodes) {
                const std::string tampered = code + row.substr(row.find(','));
                mutants.push_back(changed(number, place, make<VLString>(tampered),
                                          describePath(place) + " begins with \"" + code + "\""));
            }
            std::string wide = row;
            while (wide.size() < 100'000) wide += "," + row;
            mutants.push_back(changed(number, place, make<VLString>(wide), describePath(place) + " made very wide"));
        }
    }
    for (const char* text : {"{}", "[]", "42", "\"Level\"", "true"}) mutants.push_back({1, text, text});

    const auto [refused, played] = require(mutants, 1);
    std::cerr << mutants.size() << " changed levels, of " << kinds.size() << " kinds of field: " << refused
              << " refused, " << played << " played\n";
    EXPECT_GT(refused, static_cast<int>(mutants.size()) * 3 / 4);
    EXPECT_GT(played, 0);
}

std::vector<std::uint32_t> chosenSeeds() {
    if (const char* given = std::getenv("MUTATION_SEEDS")) {
        const auto bounds = split(given, '-');
        const auto first = static_cast<std::uint32_t>(std::strtoul(bounds.front().c_str(), nullptr, 10));
        const auto last = static_cast<std::uint32_t>(std::strtoul(bounds.back().c_str(), nullptr, 10));
        std::vector<std::uint32_t> seeds;
        for (std::uint32_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
        return seeds;
    }
    return {std::random_device()()};
}

TEST_F(HostileLevels, RandomChangesAreRefusedByNameOrPlay) {
    const auto values = hostileValues();
    for (const std::uint32_t seed : chosenSeeds()) {
        std::cerr << "Changing levels at random; MUTATION_SEEDS=" << seed << " repeats this run.\n";
        std::mt19937 dice(seed);
        std::vector<Mutant> mutants;
        for (int i = 0; i < kMutantsPerSeed; ++i) {
            const int number = kSourceLevels[dice() % std::size(kSourceLevels)];
            Ref* root = parsed(sources[number]);
            std::string change;
            for (int edits = 1 + static_cast<int>(dice() % 3); edits > 0; --edits) {
                std::vector<Path> places;
                Path path;
                collectPaths(root, path, places);
                const Path& place = places[dice() % places.size()];
                Ref* now = at(root, place);
                Ref* value = nullptr;
                std::string what;
                const auto whole = dynamic_cast<VLNumber*>(now) || dynamic_cast<VLString*>(now)
                                       ? std::optional(node::read(now, std::int64_t{0}))
                                       : std::nullopt;
                switch (dice() % 5) {
                    case 0: {
                        const auto& forms = values[dice() % values.size()];
                        value = forms[dice() % forms.size()];
                        break;
                    }
                    case 1:
                        // A near number, unless an earlier change made it a huge one.
                        if (whole && std::abs(*whole) < std::numeric_limits<int>::max()) {
                            value = make<VLNumber>(*whole + static_cast<int>(dice() % 5) - 2);
                        }
                        break;
                    case 2:
                        if (isCodeRow(root, place)) {
                            value =
                                make<VLString>(tamperedRow(static_cast<VLString*>(now)->getString(), dice, realCodes));
                        }
                        break;
                    case 3: value = at(root, places[dice() % places.size()]); break;
                    default: break;
                }
                change += format("%s%s = %s", change.empty() ? "" : ", ", describePath(place).c_str(),
                                 describeValue(value).c_str());
                if (!value) {
                    put(root, place, nullptr);
                } else if (Ref* copy = copyOf(value)) {
                    put(root, place, copy);
                }
            }
            // Nesting beyond what the reader takes makes a file that it refuses as a whole.
            if (std::string text = textOf(root); parsed(text)) mutants.push_back({number, change, std::move(text)});
        }
        const auto [refused, played] = require(mutants, seed);
        std::cerr << mutants.size() << " changed levels: " << refused << " refused, " << played << " played\n";
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace gametool
