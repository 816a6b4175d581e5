#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/drive/Script.h"

// Journeys are driven beside baked assets of which one file is removed or cut short. The game must refuse to start
// and name the file, or play on and name it in its log; a crash or a sanitizer's report fails. Which files are damaged
// follows from a seed that changes with every run and is printed, so that a failure can be repeated.

namespace gametool {
namespace {

namespace fs = std::filesystem;

/// The kinds of baked file, each read in a way of its own.
enum class Kind {
    Sheet,
    Picture,
    BitmapFont,
    OutlineFont,
    Skeleton,
    Armature,
    Particle,
    Sound,
    TextTable,
    Level,
    Rooms
};

constexpr std::pair<Kind, const char*> kKinds[] = {
    {Kind::Sheet, "sheet"},         {Kind::Picture, "picture"},    {Kind::BitmapFont, "bitmap font"},
    {Kind::OutlineFont, "font"},    {Kind::Skeleton, "skeleton"},  {Kind::Armature, "armature"},
    {Kind::Particle, "particle"},   {Kind::Sound, "sound"},        {Kind::TextTable, "text table"},
    {Kind::Level, "level package"}, {Kind::Rooms, "room package"},
};

constexpr const char* kLanguages[] = {"En", "Zh", "Zht", "Ru", "Es", "Pt", "De", "Fr", "Ar", "It", "Ja", "Th", "Id"};
/// Of the journeys that use a damaged file, so many are driven.
constexpr std::size_t kJourneysPerFile = 2;
/// The suite runs other tests beside this one, so it takes a few cores unless told otherwise.
constexpr int kWorkers = 4;

const char* nameOf(Kind kind) {
    for (const auto& [each, name] : kKinds)
        if (each == kind) return name;
    return "?";
}

std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

fs::path sibling(const fs::path& path, const char* suffix) {
    const std::string name = path.filename().string();
    return path.parent_path() / (name.substr(0, name.find('.')) + suffix);
}

std::optional<Kind> kindOfPlist(const fs::path& path) {
    const std::string text = bytesOf(path);
    if (text.find("<key>frames</key>") != std::string::npos) return Kind::Sheet;
    if (text.find("<key>maxParticles</key>") != std::string::npos) return Kind::Particle;
    return std::nullopt;
}

/// What a file under the baked assets is, if it is of one of the kinds.
std::optional<Kind> kindOf(const std::string& file, const fs::path& path) {
    const std::string name = path.filename().string();
    const auto endsWith = [&](std::initializer_list<const char*> suffixes) {
        return std::ranges::any_of(suffixes, [&](const char* suffix) { return name.ends_with(suffix); });
    };
    if (file.starts_with("Config/Levels/")) return Kind::Level;
    if (file.starts_with("Config/Rooms/")) return Kind::Rooms;
    if (file.starts_with("Sound/")) return Kind::Sound;
    if (file.starts_with("Text/")) return Kind::TextTable;
    if (file.starts_with("Font/") && endsWith({".ttf", ".otf"})) return Kind::OutlineFont;
    if (endsWith({".fnt"})) return Kind::BitmapFont;
    if (endsWith({".armature.json", ".skel"})) return Kind::Armature;
    if (endsWith({".atlas"}) || (endsWith({".json"}) && fs::exists(sibling(path, ".atlas")))) return Kind::Skeleton;
    if (endsWith({".plist"})) return kindOfPlist(path);
    // The picture of a sheet or of a particle is named as its plist is.
    if (!endsWith({".png", ".webp", ".pvr.z"})) return std::nullopt;
    const fs::path plist = sibling(path, ".plist");
    return fs::exists(plist) ? kindOfPlist(plist).value_or(Kind::Picture) : Kind::Picture;
}

/// How the journeys used a file of the intact assets.
struct Use {
    /// The names that the game found it by.
    std::set<std::string> names;
    std::set<std::string> foundBy;
    std::set<std::string> readBy;
};

/// What a worker tells of a journey, a line each: the folders searched before the root, and each file found or read.
constexpr char kSearched[] = "searched", kFound[] = "found", kRead[] = "read";

struct Uses {
    std::map<std::string, Use> files;
    std::set<std::string> searchedFolders{""};

    void take(const std::string& journey, const std::string& report) {
        for (const std::string& line : split(report, '\n')) {
            const auto fields = split(line, '\t');
            if (fields.size() == 2 && fields[0] == kSearched) searchedFolders.insert(fields[1]);
            if (fields.size() == 2 && fields[0] == kRead) files[fields[1]].readBy.insert(journey);
            if (fields.size() == 3 && fields[0] == kFound) {
                files[fields[1]].foundBy.insert(journey);
                files[fields[1]].names.insert(fields[2]);
            }
        }
    }
};

/// One damaged file, and the journeys that use it.
struct Damage {
    Kind kind;
    std::string file;
    std::set<std::string> names;
    /// Nothing if the file is removed.
    std::optional<std::size_t> keptBytes;
    std::vector<std::string> journeys;
    std::string assets;

    std::string describe() const {
        std::string text = format("%s %s ", nameOf(kind), file.c_str());
        text += keptBytes ? format("cut to %zu bytes,", *keptBytes) : std::string("removed,");
        for (const std::string& journey : journeys) text += " " + fs::path(journey).filename().string();
        return text;
    }
    bool isNamedIn(const std::string& text) const {
        return text.find(file) != std::string::npos || std::ranges::any_of(names, [&](const std::string& name) {
                   return text.find(name) != std::string::npos;
               });
    }
};

std::vector<std::string> journeyFiles() {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(kSourceAssets) / "../tests/journeys")) {
        // Furnishing every room takes minutes under the sanitizers, and uses little that other journeys do not.
        if (entry.path().extension() == ".journey" && entry.path().stem() != "all-rooms")
            found.push_back(fs::canonical(entry.path()).string());
    }
    std::ranges::sort(found);
    return found;
}

SessionOptions sessionFor(const std::string& language, const std::string& assets = {}) {
    return {.graphics = true, .language = parseLanguage(language), .assetFolder = assets};
}

/// Drives a journey as far as it goes, and tells what stopped it, if anything did.
std::string drive(const std::string& journey, const SessionOptions& options) {
    Session session(options);
    try {
        Script(journey).run(session, Script::MissingAssets::CarryOn);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// In a worker: what a journey does with the intact assets.
std::string usesOf(const std::string& journey, const std::string& language) {
    const std::string root = files::assetRoot();
    std::mutex mutex;
    std::set<std::string> lines;
    files::setAccessHook([&](files::Access access, std::string_view name, const std::string& path) {
        if (!path.starts_with(root)) return;
        const std::string file = path.substr(root.size());
        const std::lock_guard lock(mutex);
        if (access == files::Access::Read) lines.insert(format("%s\t%s", kRead, file.c_str()));
        if (access == files::Access::Found)
            lines.insert(format("%s\t%s\t%.*s", kFound, file.c_str(), int(name.size()), name.data()));
    });
    drive(journey, sessionFor(language));
    files::setAccessHook({});
    takeMissingAssets();
    for (const std::string& folder : files::searchPaths()) lines.insert(format("%s\t%s", kSearched, folder.c_str()));
    std::string report;
    for (const std::string& line : lines) report += line + "\n";
    return report;
}

/// In a worker: the game beside the damaged assets.
std::string endure(const Damage& damage, const std::string& language) {
    const LogCapture log;
    files::setAssetRoot(damage.assets);
    try {
        host::requireAssets();
    } catch (const std::exception& refusal) {
        if (damage.isNamedIn(refusal.what())) return "refused: " + std::string(refusal.what());
        throw std::runtime_error("refused without naming it: " + std::string(refusal.what()));
    }
    std::string stops;
    for (const std::string& journey : damage.journeys) {
        if (const std::string stop = drive(journey, sessionFor(language, damage.assets)); !stop.empty())
            stops += "; " + stop;
    }
    takeMissingAssets();
    for (const std::string& line : log.lines())
        if (damage.isNamedIn(line)) return "named: " + line + stops;
    std::string said;
    for (const std::string& line : log.lines()) said += "\n  " + line;
    throw std::runtime_error("nothing named it" + stops + "; the log said:" + said);
}

/// One of each kind, unless a wider search is asked for.
std::size_t filesPerKind() {
    const char* asked = std::getenv("DAMAGED_FILES_PER_KIND");
    return asked ? std::max(std::atoi(asked), 1) : 1;
}

/// Files of every kind that the journeys use, and that no other file can stand in for once it is removed.
std::vector<Damage> chooseDamages(const Uses& uses, const std::string& root, std::mt19937& dice) {
    const auto isFoundElsewhere = [&](const std::string& file, const std::string& name) {
        return std::ranges::any_of(uses.searchedFolders, [&](const std::string& folder) {
            return folder + name != file && fs::exists(fs::path(root) / (folder + name));
        });
    };
    std::map<Kind, std::vector<std::string>> candidates;
    for (const auto& [file, use] : uses.files) {
        const fs::path path = fs::path(root) / file;
        const auto kind = fs::is_regular_file(path) ? kindOf(file, path) : std::nullopt;
        // Without a sound card a sound is only looked for, never decoded.
        const bool isUsed = !use.readBy.empty() || (kind == Kind::Sound && !use.foundBy.empty());
        if (kind && isUsed &&
            std::ranges::none_of(use.names, [&](const auto& name) { return isFoundElsewhere(file, name); }))
            candidates[*kind].push_back(file);
    }

    std::vector<Damage> damages;
    for (const auto& [kind, name] : kKinds) {
        auto& files = candidates[kind];
        if (files.empty()) throw std::runtime_error(std::string("no journey uses a ") + name);
        std::ranges::shuffle(files, dice);
        files.resize(std::min(files.size(), filesPerKind()));
        for (const std::string& file : files) {
            const Use& use = uses.files.at(file);
            Damage damage{.kind = kind, .file = file, .names = use.names};
            // A file cut short keeps less than half of itself, so that a text loses more than trailing details.
            if (kind != Kind::Sound && dice() % 2)
                damage.keptBytes = dice() % (fs::file_size(fs::path(root) / file) / 2 + 1);
            const auto& users = use.readBy.empty() ? use.foundBy : use.readBy;
            damage.journeys.assign(users.begin(), users.end());
            std::ranges::shuffle(damage.journeys, dice);
            damage.journeys.resize(std::min(damage.journeys.size(), kJourneysPerFile));
            damages.push_back(damage);
        }
    }
    return damages;
}

/// The baked assets again, as links, but for the damaged file: the folders that hold it are made anew.
void copyWithDamage(const std::string& from, Damage& damage, const std::string& to) {
    fs::path original = from, copy = to;
    for (const fs::path& step : fs::path(damage.file)) {
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(original)) {
            if (entry.path().filename() != step) fs::create_symlink(entry.path(), copy / entry.path().filename());
        }
        original /= step;
        copy /= step;
    }
    if (damage.keptBytes) {
        const std::string whole = bytesOf(original);
        std::ofstream(copy, std::ios::binary).write(whole.data(), static_cast<std::streamsize>(*damage.keptBytes));
    }
    damage.assets = to;
}

unsigned chosenSeed() {
    if (const char* given = std::getenv("DAMAGE_SEED")) return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return std::random_device()();
}

TEST(WholeGame, ADamagedOrMissingFileIsNamedAndBreaksNothing) {
    const unsigned seed = chosenSeed();
    std::mt19937 dice(seed);
    const std::string language = kLanguages[dice() % std::size(kLanguages)];
    std::cerr << "Damaging files in language " << language << "; DAMAGE_SEED=" << seed << " repeats this run.\n";
    if (!std::getenv("GAMETOOL_JOBS")) setenv("GAMETOOL_JOBS", std::to_string(kWorkers).c_str(), true);

    const std::vector<std::string> journeys = journeyFiles();
    Uses uses;
    runJobs(
        "looking", static_cast<int>(journeys.size()), [&](int i) { return usesOf(journeys[i], language); },
        [&](int i, const JobResult& result) {
            EXPECT_FALSE(result.failed) << journeys[i] << ": " << result.text;
            uses.take(journeys[i], result.text);
        });

    const std::string root = files::assetRoot();
    std::vector<Damage> damages = chooseDamages(uses, root, dice);
    const TemporaryFolder copies;
    for (std::size_t i = 0; i < damages.size(); ++i) {
        copyWithDamage(root, damages[i], copies.path() + std::to_string(i));
        std::cerr << "  " << i << ": " << damages[i].describe() << "\n";
    }
    runJobs(
        "damaging", static_cast<int>(damages.size()), [&](int i) { return endure(damages[i], language); },
        [&](int i, const JobResult& result) {
            EXPECT_FALSE(result.failed) << damages[i].describe() << ": " << result.text;
            if (!result.failed) std::cerr << "  " << i << ": " << result.text << "\n";
        });
}

}  // namespace
}  // namespace gametool
