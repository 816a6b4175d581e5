/*
 * Loads the configuration tables at start-up and levels and rooms on demand, and answers lookups
 * by plan. Start-up reads the guide and scenario plists and then the archive, whose tables are
 * handed to one parser each. A level is sought in the caches first, then in its source in
 * development mode, and last in a package, which fills the cache with all its levels. The caches
 * hold the objects that callers borrow, so nothing in them is replaced.
 */
#include "game/config/DataConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "game/config/CareerCfg.h"
#include "game/config/CfgValue.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DailyBonusCfg.h"
#include "game/config/GuideCfg.h"
#include "game/config/LevelCfg.h"
#include "game/config/LevelRule.h"
#include "game/config/PlayOnCfg.h"
#include "game/config/PropCfg.h"
#include "game/config/RoomCfg.h"
#include "game/config/RouletteBonusCfg.h"
#include "game/config/ScenarioCfg.h"
#include "game/config/ScoreCfg.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/platform/IAPProductCfg.h"
#include "vantrel2d/service/VLDeviceHelper.h"
#include "vantrel2d/value/VLKeyedArchiver.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLPlistHelper.h"

namespace game {

namespace {

// Asked anew at each lookup, so a change of plan takes effect at once, without reloading.
bool isOnPlanB() { return DataManager::currentUser()->getABTestData()->getABLevel() == ABTestLevel::PlanB; }

template <class Key, class Cfg>
Cfg* findForPlan(const CfgMap<Key, Cfg>& planA, const CfgMap<Key, Cfg>& planB, Key key) {
    // The fallback works entry by entry: plan B's table need hold only what differs from plan A.
    Cfg* variant = isOnPlanB() ? findCfg(planB, key) : nullptr;
    return variant ? variant : findCfg(planA, key);
}

/// Files an object for each record of the table under the id that the object itself reports.
template <class Key, class Cfg>
void fileByOwnID(CfgValue table, Key (Cfg::*idOf)() const, CfgMap<Key, Cfg>& cfgs) {
    for (VLDictionary* record : table.entryRecords()) {
        const auto cfg = makeOwned<Cfg>(record);
        // The later of two records with one id wins. Loading again replaces the object too, so
        // this map no longer holds one that was borrowed before.
        cfgs[(*cfg.*idOf)()] = cfg;
    }
}

VLDictionary* readArchive(const std::string& path) {
    return VLKeyedArchiver::unarchiveDictionaryWithFile(path, kGameEncryptKey);
}

// Ids count from 1, hence the shift: with 50 to a package, 50 gives 49 / 50 + 1 = 1 and 51 gives
// 2. An id below 1 gives 0, a number the packer never writes.
int packageOf(int id, int idsPerPackage) { return id > 0 ? (id - 1) / idsPerPackage + 1 : 0; }

/// An id that is cached already keeps its object, which callers may be borrowing.
template <class Cfg>
Cfg* cacheRecord(CfgMap<int, Cfg>& cache, int id, VLDictionary* record) {
    if (record && !cache.contains(id)) cache[id] = makeOwned<Cfg>(id, record);
    return findCfg(cache, id);
}

/// The levels or rooms of a package that cannot be read are missing, with one log line.
VLDictionary* readPackage(const std::string& path, const char* kind) {
    VLDictionary* package = readArchive(path);
    if (!package) reportMissingAsset(kind, path);
    return package;
}

/// A level that breaks the level rule is refused by name, with one log line, and never opened.
LevelCfg* cacheLevel(CfgMap<int, LevelCfg>& cache, int id, VLDictionary* record, const std::string& source) {
    // Comes before the rule check, so a level that is cached already is neither checked nor
    // reported again.
    if (!record || cache.contains(id)) return findCfg(cache, id);
    if (const auto faults = LevelRule::faultsOf(record); !faults.empty()) {
        reportMissingAsset("level", format("%d of %s, which breaks the level rule: %s", id, source.c_str(),
                                           LevelRule::describe(faults).c_str()));
        return nullptr;
    }
    return cacheRecord(cache, id, record);
}

void cacheLevels(CfgMap<int, LevelCfg>& cache, const std::string& path) {
    // Bounds the life of the temporaries from unpacking a whole package; the levels outlast it
    // because the cache owns them.
    const PoolScope pool;
    for (const auto& [id, record] : CfgValue(readPackage(path, "level package")).entries()) {
        if (record.dictionary()) {
            cacheLevel(cache, keyNumber(id), record.dictionary(), path);
        } else {
            reportMissingAsset("level", format("%s of %s, which is not a record", id.c_str(), path.c_str()));
        }
    }
}

void cacheRooms(CfgMap<int, RoomCfg>& cache, const std::string& path) {
    const PoolScope pool;
    for (const auto& [id, record] : CfgValue(readPackage(path, "room package")).entries()) {
        // An entry that is no record arrives as null and is passed over without a log line.
        cacheRecord(cache, keyNumber(id), record.dictionary());
    }
}

// The archive holds a product list per platform; null means that no list is loaded.
const char* productListOfPlatform() {
    switch (VLDeviceHelper::getPlatform()) {
        case VLDeviceHelper::kPlatformAndroid: return "Android";
        case VLDeviceHelper::kPlatformIOS: return "iOS";
        default: return nullptr;
    }
}

}  // namespace

// Defined here, not in the header, because the members' destruction needs the complete types that
// the header only declares.
DataConfig::DataConfig() = default;
DataConfig::~DataConfig() = default;

DataConfig* DataConfig::shareInstance() { return &singleton<DataConfig>(); }

// Leaves development mode but does not clear the caches: levels and rooms already loaded from
// sources stay.
void DataConfig::decrypt() {
    developMode = false;
    parseGuideConfig();
    parseGuideConfig_B();
    parseScenarioConfig();
    parseArchive(readArchive(std::string(configfiles::kFolder) + configfiles::kArchive));
}

void DataConfig::parseGuideConfig() {
    fileByOwnID(VLPlistHelper::createDictionaryWithPlist(configfiles::kGuides), &GuideCfg::getGuideID, guides);
}

void DataConfig::parseGuideConfig_B() {
    fileByOwnID(VLPlistHelper::createDictionaryWithPlist(configfiles::kGuidesB), &GuideCfg::getGuideID, guidesB);
}

void DataConfig::parseScenarioConfig() {
    VLDictionary* table = VLPlistHelper::createDictionaryWithPlist(configfiles::kScenarios);
    fileByOwnID(table, &ScenarioCfg::getScenarioID, scenarios);
}

// Serves both the packed archive and the one that loadSources builds, so both must use the same
// keys. A table that is absent leaves what was loaded before in place.
void DataConfig::parseArchive(VLDictionary* archive) {
    const CfgValue in(archive);
    if (const char* list = productListOfPlatform()) parseIAPConfig(in["iap"][list].array());
    fileByOwnID(in["props"], &PropCfg::getBoostID, props);
    fileByOwnID(in["props_b"], &PropCfg::getBoostID, propsB);
    parseDailyBonusConfig(in["DailyBonus"].dictionary());
    parseMonthlyBonusConfig(in["MonthlyBonus"].array());
    if (auto* record = in["score"].dictionary()) score = make<ScoreCfg>(record);
    if (auto* record = in["RouletteBonus"].dictionary()) roulette = RouletteBonusCfg::createWithCfg(record);
    if (auto* record = in["Career"].dictionary()) career = make<CareerCfg>(record);
    if (auto* record = in["PlayOn"].dictionary()) playOn = PlayOnCfg::createWithCfg(record);
}

void DataConfig::parseIAPConfig(VLArray* records) {
    if (!records) return;
    // The list is replaced as a whole, whereas the tables filed by id are merged into what is
    // there.
    products.clear();
    for (VLDictionary* record : CfgValue(records).itemRecords()) products.push_back(makeOwned<IAPProductCfg>(record));
}

void DataConfig::parseDailyBonusConfig(VLDictionary* ladders) {
    for (const auto& [key, record] : CfgValue(ladders).entries()) {
        // Not keyNumber, which would file a key without a number under 0; here such a key is
        // skipped.
        const auto id = leadingNumber(key);
        if (id && record.dictionary()) dailyBonuses[*id] = DailyBonusCfg::createWithCfg(*id, record.dictionary());
    }
}

void DataConfig::parseMonthlyBonusConfig(VLArray* records) {
    if (records) monthlyBonus = MonthlyBonusCfg::createWithCfg(records);
}

// Tries plan B's variant, then plan A's cache, then the source in development mode, then the
// package. A level whose source is absent or refused may therefore still come from its package.
LevelCfg* DataConfig::getLevelCfg(int id) {
    if (id < 1 || id > kGameTotalLevelNum) return nullptr;
    LevelCfg* level = isOnPlanB() ? getLevelCfgForPlanB(id) : nullptr;
    if (!level) level = findCfg(levels, id);
    if (!level && developMode) level = parseLevelFromSingleFile(id);
    return level ? level : parseLevelFromPackageFile(id);
}

LevelCfg* DataConfig::parseLevelFromSingleFile(int id) {
    return cacheLevel(levels, id, parseLevelDicFromSingleFile(id), configfiles::levelSource(id));
}

LevelCfg* DataConfig::parseLevelFromPackageFile(int id) {
    // Caches the whole package, so asking for level 51 also makes 52 to 100 ready.
    cacheLevels(levels, configfiles::kLevelFolder + configfiles::levelPackage(packageOf(id, kGameLevelNumPerBinFile)));
    return findCfg(levels, id);
}

LevelCfg* DataConfig::getLevelCfgForPlanB(int id) {
    LevelCfg* level = findCfg(levelsB, id);
    if (!level && developMode) level = parseLevelFromSingleFileForPlanB(id);
    // Plan B has a single package, read only while its map is empty. After that a miss gives null,
    // and getLevelCfg goes on to plan A.
    return level || !levelsB.empty() ? level : parseLevelFromPackageFileForPlanB(id);
}

LevelCfg* DataConfig::parseLevelFromSingleFileForPlanB(int id) {
    return cacheLevel(levelsB, id, parseLevelDicFromSingleFileForPlanB(id), configfiles::levelSourceB(id));
}

LevelCfg* DataConfig::parseLevelFromPackageFileForPlanB(int id) {
    const std::string path = std::string(configfiles::kLevelFolder) + configfiles::kLevelPackageB;
    for (const auto& [key, entry] : CfgValue(readPackage(path, "level package")).entries()) {
        VLDictionary* record = entry.dictionary();
        // An empty record counts as no variant, so it is skipped before the level rule could
        // report it.
        if (record && !record->empty()) cacheLevel(levelsB, keyNumber(key), record, path);
    }
    return findCfg(levelsB, id);
}

RoomCfg* DataConfig::getRoomCfg(int id) {
    if (RoomCfg* room = findCfg(rooms, id)) return room;
    // Unlike a level, a room in development mode comes from its source alone, with no fallback to
    // the package.
    return developMode ? parseRoomFromSingleFile(id) : parseRoomFromPackageFile(id);
}

RoomCfg* DataConfig::parseRoomFromSingleFile(int id) { return cacheRecord(rooms, id, parseRoomDicFromSingleFile(id)); }

RoomCfg* DataConfig::parseRoomFromPackageFile(int id) {
    cacheRooms(rooms, configfiles::kRoomFolder + configfiles::roomPackage(packageOf(id, kGameRoomNumPerBinFile)));
    return findCfg(rooms, id);
}

const CfgMap<BoostID, PropCfg>& DataConfig::getAllPropCfgs() const {
    // Chooses a whole table, not single entries: a booster that only plan A has is absent from
    // plan B's map, though getPropCfg still finds it.
    return isOnPlanB() && !propsB.empty() ? propsB : props;
}

PropCfg* DataConfig::getPropCfg(BoostID id) const { return findForPlan(props, propsB, id); }
GuideCfg* DataConfig::getGuideCfg(GuideID id) const { return findForPlan(guides, guidesB, id); }
ScenarioCfg* DataConfig::getScenarioCfg(ScenarioID id) const { return findCfg(scenarios, id); }
ScoreCfg* DataConfig::getScoreCfg() const { return score; }
RouletteBonusCfg* DataConfig::getRouletteBonusCfg() const { return roulette; }
CareerCfg* DataConfig::getCareerCfg() const { return career; }
PlayOnCfg* DataConfig::getPlayOnCfg() const { return playOn; }

DailyBonusCfg* DataConfig::getDailyBonusCfg() const {
    // Draws again at each call, so a caller that needs the same ladder throughout must keep the
    // one it got.
    return dailyBonuses.empty() ? nullptr : rng::pick(dailyBonuses).second.get();
}

RewardTable DataConfig::getMonthlyBonusReward(int day) const {
    return monthlyBonus ? monthlyBonus->getMonthlyBonusReward(day) : RewardTable();
}

float DataConfig::getDeviceFPS() {
    // Zero stands for not known yet; any other answer is kept and the device is not asked again.
    if (VLNumber::isFloatEqual(deviceFPS, 0)) deviceFPS = VLDeviceHelper::getDeviceFPS();
    return deviceFPS;
}

}  // namespace game
