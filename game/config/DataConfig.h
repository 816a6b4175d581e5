#pragma once

#include <optional>
#include <string>

#include "game/config/BoostID.h"
#include "game/config/Cfg.h"
#include "game/config/ConfigConstants.h"
#include "game/config/GuideID.h"
#include "game/config/RewardType.h"
#include "game/config/ScenarioID.h"

namespace game {

class CareerCfg;
class DailyBonusCfg;
class GuideCfg;
class IAPProductCfg;
class LevelCfg;
class MonthlyBonusCfg;
class PlayOnCfg;
class PropCfg;
class RoomCfg;
class RouletteBonusCfg;
class ScenarioCfg;
class ScoreCfg;

/// The owner of all configuration. The tables are read at start-up, levels and rooms when first asked for. Getters
/// lend what they return, or give null; a level or room, once handed out, is never dropped.
///
/// A player on plan B of the A/B test gets the plan-B variant of a booster, tutorial or level where there is one.
class DataConfig {
public:
    DataConfig();
    ~DataConfig();
    static DataConfig* shareInstance();

    /// Loads the tutorials, the story scenes and the configuration archive.
    void decrypt();
    /// The packer: loads the sources in ConfigDev/ and writes the archive and the packages into the writable folder.
    /// False when a file could not be written. A level source that breaks the level rule is left out of its package,
    /// and named in `getRefusedLevels`.
    bool encrypt();
    /// What the last `encrypt` refused: one line for each fault, "file: field: reason".
    const std::vector<std::string>& getRefusedLevels() const { return refusedLevels; }
    /// The first half of `encrypt`: turns development mode on and loads the sources. Returns the archive's record.
    VLDictionary* loadSources();
    /// In development mode levels and rooms come from their sources rather than from the packages.
    bool isDevelopMode() const { return developMode; }
    /// The source, under the asset sources, of the first table that the archive lacks or holds empty; nothing if it has
    /// them all. Only plan B's boosters may be left out: without the scores, the rooms or the play-on offers the game
    /// cannot be played, and without any other table it would quietly lose a shop, a bonus or the boosters.
    static std::optional<std::string> missingTable(VLDictionary* archive);

    int getTotalLevelNum() const { return kGameTotalLevelNum; }
    /// Null also for a level that breaks the level rule, which is reported once by name.
    LevelCfg* getLevelCfg(int id);
    RoomCfg* getRoomCfg(int id);

    const CfgList<IAPProductCfg>& getAllIAPProductCfgArray() const { return products; }
    const CfgMap<BoostID, PropCfg>& getAllPropCfgs() const;
    const CfgMap<BoostID, PropCfg>& getAllPropCfgsForPlanA() const { return props; }
    PropCfg* getPropCfg(BoostID id) const;
    GuideCfg* getGuideCfg(GuideID id) const;
    ScenarioCfg* getScenarioCfg(ScenarioID id) const;
    ScoreCfg* getScoreCfg() const;
    RouletteBonusCfg* getRouletteBonusCfg() const;
    CareerCfg* getCareerCfg() const;
    PlayOnCfg* getPlayOnCfg() const;
    /// One of the ladders, drawn at random.
    DailyBonusCfg* getDailyBonusCfg() const;
    RewardTable getMonthlyBonusReward(int day) const;

    /// The display's frame rate; the device is asked until it gives one.
    float getDeviceFPS();

private:
    void parseGuideConfig();
    void parseGuideConfig_B();
    void parseScenarioConfig();
    void parseArchive(VLDictionary* archive);
    void parseIAPConfig(VLArray* records);
    void parseDailyBonusConfig(VLDictionary* ladders);
    void parseMonthlyBonusConfig(VLArray* records);

    LevelCfg* parseLevelFromSingleFile(int id);
    LevelCfg* parseLevelFromPackageFile(int id);
    LevelCfg* getLevelCfgForPlanB(int id);
    LevelCfg* parseLevelFromSingleFileForPlanB(int id);
    LevelCfg* parseLevelFromPackageFileForPlanB(int id);
    RoomCfg* parseRoomFromSingleFile(int id);
    RoomCfg* parseRoomFromPackageFile(int id);
    static VLDictionary* parseLevelDicFromSingleFile(int id);
    static VLDictionary* parseLevelDicFromSingleFileForPlanB(int id);
    static VLDictionary* parseRoomDicFromSingleFile(int id);

    static bool packageConfig(VLDictionary* archive);
    bool packageLevelConfig();
    static bool packageRoomConfig();

    float deviceFPS = 0;
    bool developMode = false;
    std::vector<std::string> refusedLevels;
    CfgMap<int, LevelCfg> levels;
    CfgMap<int, LevelCfg> levelsB;
    CfgMap<int, RoomCfg> rooms;
    CfgMap<BoostID, PropCfg> props;
    CfgMap<BoostID, PropCfg> propsB;
    CfgMap<GuideID, GuideCfg> guides;
    CfgMap<GuideID, GuideCfg> guidesB;
    CfgMap<ScenarioID, ScenarioCfg> scenarios;
    CfgList<IAPProductCfg> products;
    CfgMap<int, DailyBonusCfg> dailyBonuses;
    RefPtr<MonthlyBonusCfg> monthlyBonus;
    RefPtr<ScoreCfg> score;
    RefPtr<RouletteBonusCfg> roulette;
    RefPtr<CareerCfg> career;
    RefPtr<PlayOnCfg> playOn;
};

}  // namespace game
