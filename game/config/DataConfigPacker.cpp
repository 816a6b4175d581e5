/*
 * Builds the archive and the packages from the development sources. encrypt first loads the
 * tables, which also puts them to use in the running game, then writes the archive, the plan A
 * levels, the plan B levels and the rooms. Each stage runs even if an earlier one failed, and the
 * results are combined at the end. Refused levels gather in one list that is passed down through
 * the level stages, and they do not count as a failure to write.
 */
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/config/CfgValue.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "game/config/LevelRule.h"
#include "vantrel2d/value/VLJson.h"
#include "vantrel2d/value/VLKeyedArchiver.h"
#include "vantrel2d/value/VLPlistHelper.h"

namespace game {

namespace {

// Pairs a table's key in the archive with its source. The key must be the one that parseArchive
// looks up.
struct TableSource {
    const char* key;
    const char* path;
    /// Plan B's boosters may be left out, since plan A's stand in for them.
    bool isOptional = false;
};

constexpr std::array kTableSources{
    TableSource{"iap", configfiles::kProductsSource},
    TableSource{"score", configfiles::kScoreSource},
    TableSource{"props", configfiles::kBoostersSource},
    TableSource{"props_b", configfiles::kBoostersBSource, true},
    TableSource{"DailyBonus", configfiles::kDailyBonusSource},
    TableSource{"RouletteBonus", configfiles::kRouletteSource},
    TableSource{"Career", configfiles::kCareerSource},
    TableSource{"PlayOn", configfiles::kPlayOnSource},
};
/// A list, read from JSON.
constexpr TableSource kMonthlyBonusSource{"MonthlyBonus", configfiles::kMonthlyBonusSource};

/// A numbered series of records that is packed so many to a file.
struct Series {
    const char* noun;
    int total;
    // Must equal the divisor that the loader gives to packageOf, or levels and rooms would be
    // sought in the wrong package.
    int perPackage;
    const char* folder;
    std::string (*packageName)(int number);
    std::string (*sourceName)(int id);
    /// Whether each record is held to the level rule, and one that breaks it refused.
    bool isLevels = false;
};

VLDictionary* readJsonRecord(const std::string& path) {
    const VLJsonObject* root = VLJson::parseFile(path);
    return root ? root->dictionaryValue() : nullptr;
}

/// The level in a source file, or null with the reasons for refusing it. A file that is not there is neither.
VLDictionary* readLevelSource(const std::string& path, std::vector<std::string>& refusals) {
    // Numbers without a file are no refusal, so they stay out of the list that encrypt reports.
    if (!files::exists(path)) return nullptr;
    const VLJsonObject* root = VLJson::parseFile(path);
    if (!root) {
        refusals.push_back(path + ": cannot be read as JSON");
        return nullptr;
    }
    const auto faults = LevelRule::faultsOf(LevelRule::valueOf(*root));
    // Adds a line for each fault, so one level can appear several times.
    for (const LevelFault& fault : faults) refusals.push_back(path + ": " + fault.text());
    return faults.empty() ? root->dictionaryValue() : nullptr;
}

bool writeArchive(const VLDictionary* record, const std::string& path) {
    return VLKeyedArchiver::archiveDictionaryToFile(record, path, kGameEncryptKey);
}

bool writePackage(const Series& series, int number, const std::string& folder, std::vector<std::string>& refusals) {
    const PoolScope pool;
    CfgWriter package;
    // The series' total cuts the last package short: package 32 of the levels would run from 1551
    // to 1600 but stops at 1560.
    for (int id = (number - 1) * series.perPackage + 1; id <= std::min(number * series.perPackage, series.total);
         ++id) {
        const std::string source = series.sourceName(id);
        VLDictionary* record = series.isLevels ? readLevelSource(source, refusals) : readJsonRecord(source);
        if (!record || record->empty()) {
            // Also logged for a refused level, whose reasons are in the refusals.
            logLine(format("Warning: %s %d cfg is empty, package failed!", series.noun, id));
            continue;
        }
        // The key under which the record is filed carries the id already.
        record->removeObjectForKey("ID");
        package.record(CfgWriter::key(id), record);
    }
    // With no records no file is written, and that counts as success.
    return package.done()->empty() || writeArchive(package.done(), folder + series.packageName(number));
}

bool writePackages(const Series& series, std::vector<std::string>& refusals) {
    const std::string folder = files::writablePath() + series.folder;
    bool written = files::createFolders(folder);
    // Rounds up to cover a partial package: 26 rooms at 10 each make 3, as 2 * 10 is below 26 and
    // 3 * 10 is not.
    for (int number = 1; (number - 1) * series.perPackage < series.total; ++number) {
        // The call stands on the right of &=, which does not short-circuit, so one failure does
        // not stop the other packages.
        written &= writePackage(series, number, folder, refusals);
    }
    if (written) logLine(format("archived level package: %s", folder.c_str()));
    return written;
}

/// What stands between "Level_" and ".json" in a file's name.
std::string levelIDText(const std::string& fileName) {
    constexpr std::string_view kPrefix = "Level_";
    const auto prefix = fileName.find(kPrefix);
    if (prefix == std::string::npos) return {};
    const std::string rest = fileName.substr(prefix + kPrefix.size());
    // "Level_12.json" gives "12". Without ".json" the search finds nothing and the whole rest is
    // kept.
    return rest.substr(0, rest.find(".json"));
}

VLDictionary* collectPlanBLevels(const std::string& folder, std::vector<std::string>& refusals) {
    CfgWriter package;
    for (const std::string& name : files::list(folder)) {
        const std::string path = folder + (folder.ends_with('/') ? "" : "/") + name;
        // Runs before the name is examined, so any listed file that is not JSON is put among the
        // refusals.
        VLDictionary* record = readLevelSource(path, refusals);
        if (!record || record->empty()) continue;
        const std::string idText = levelIDText(name);
        if (idText.empty()) {
            logLine(format("Package PlanB levels Error: cannot find levelID! file: %s", path.c_str()));
            continue;
        }
        const int id = keyNumber(idText);
        logLine(format("PlanB File: %s, LevelIDStr: %s, LevelID: %d", path.c_str(), idText.c_str(), id));
        package.record(CfgWriter::key(id), record);
    }
    return package.doneOrNullIfEmpty();
}

bool writePlanBPackage(std::vector<std::string>& refusals) {
    const std::string sources = files::fullPath(configfiles::kLevelSourcesB);
    const VLDictionary* package = sources.empty() ? nullptr : collectPlanBLevels(sources, refusals);
    // No folder or no usable level means that there is no plan B to pack, which is a success.
    if (!package) return true;
    const std::string path = files::writablePath() + configfiles::kPackedLevelFolder + configfiles::kLevelPackageB;
    if (!writeArchive(package, path)) return false;
    logLine(format("archived level package B num: %ld, file: %s", package->count(), path.c_str()));
    return true;
}

}  // namespace

std::optional<std::string> DataConfig::missingTable(VLDictionary* archive) {
    std::vector<TableSource> tables(kTableSources.begin(), kTableSources.end());
    tables.push_back(kMonthlyBonusSource);
    for (const TableSource& source : tables) {
        const CfgValue table = CfgValue(archive)[source.key];
        // A table may be a dictionary or a list, so it is missing only if both views are empty. A
        // null archive thus yields the first source, the products.
        if (!source.isOptional && table.entries().empty() && table.items().empty()) return source.path;
    }
    return std::nullopt;
}

// Checks nothing against the level rule; cacheLevel does that before the level is cached.
VLDictionary* DataConfig::parseLevelDicFromSingleFile(int id) { return readJsonRecord(configfiles::levelSource(id)); }

VLDictionary* DataConfig::parseLevelDicFromSingleFileForPlanB(int id) {
    return readJsonRecord(configfiles::levelSourceB(id));
}

VLDictionary* DataConfig::parseRoomDicFromSingleFile(int id) { return readJsonRecord(configfiles::roomSource(id)); }

VLDictionary* DataConfig::loadSources() {
    // Stays on after packing, until decrypt turns it off.
    developMode = true;
    parseGuideConfig();
    parseGuideConfig_B();
    parseScenarioConfig();

    auto* archive = make<VLDictionary>();
    for (const TableSource& table : kTableSources) {
        archive->setObjectForKey(VLPlistHelper::createDictionaryWithPlist(table.path), table.key);
    }
    // If the file cannot be parsed the key is left out, and missingTable then names this source.
    if (const VLJsonObject* boxes = VLJson::parseFile(kMonthlyBonusSource.path)) {
        archive->setObjectForKey(boxes->arrayValue(), kMonthlyBonusSource.key);
    }
    parseArchive(archive);
    return archive;
}

bool DataConfig::encrypt() {
    // Clears the lines of an earlier run, since the level stages only append.
    refusedLevels.clear();
    bool written = packageConfig(loadSources());
    written &= packageLevelConfig();
    written &= packageRoomConfig();
    return written;
}

bool DataConfig::packageConfig(VLDictionary* archive) {
    const std::string path = files::writablePath() + configfiles::kArchive;
    if (!writeArchive(archive, path)) return false;
    logLine(format("archived config file: %s", path.c_str()));
    return true;
}

bool DataConfig::packageLevelConfig() {
    const bool planAWritten =
        writePackages({"Level", kGameTotalLevelNum, kGameLevelNumPerBinFile, configfiles::kPackedLevelFolder,
                       configfiles::levelPackage, configfiles::levelSource, true},
                      refusedLevels);
    // Plan B stands first so that && cannot skip it when plan A failed. It must still follow
    // writePackages, which creates the folder that both write to.
    return writePlanBPackage(refusedLevels) && planAWritten;
}

bool DataConfig::packageRoomConfig() {
    // Stays empty, because only a series marked as levels is held to the rule.
    std::vector<std::string> unused;
    return writePackages({"Room", kGameTotalRoomNum, kGameRoomNumPerBinFile, configfiles::kPackedRoomFolder,
                          configfiles::roomPackage, configfiles::roomSource},
                         unused);
}

}  // namespace game
