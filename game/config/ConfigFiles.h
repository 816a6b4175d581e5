/*
 * Names each configuration file once, so that the loader and the packer agree on it. The game
 * reads packages from the folders under Config/, while the packer writes them to other folders
 * under the writable path. Sources in ConfigDev/ serve the packer and development mode.
 */
#pragma once

#include <string>

#include "engine/core/Text.h"

namespace game {

/// Where the configuration lives among the assets: what the game reads, and the sources that it is packed from.
namespace configfiles {

inline constexpr char kFolder[] = "Config/";
inline constexpr char kLevelFolder[] = "Config/Levels/";
inline constexpr char kRoomFolder[] = "Config/Rooms/";
inline constexpr char kGuides[] = "Config/Guide.plist";
inline constexpr char kGuidesB[] = "Config/Guide_B.plist";
inline constexpr char kScenarios[] = "Config/Scenario.plist";

// Read from kFolder, but packed straight into the writable folder.
inline constexpr char kArchive[] = "Config.bin";
inline constexpr char kLevelPackageB[] = "LevelPack_B.bin";
// Packages are numbered from 1: levels 1 to 50 are in LevelPack1.bin, 51 to 100 in LevelPack2.bin.
inline std::string levelPackage(int number) { return engine::format("LevelPack%d.bin", number); }
inline std::string roomPackage(int number) { return engine::format("RoomPack%d.bin", number); }

/// Where the packer leaves the packages, under the writable folder.
inline constexpr char kPackedLevelFolder[] = "LevelPackgae/";
inline constexpr char kPackedRoomFolder[] = "Rooms/";

inline constexpr char kProductsSource[] = "ConfigDev/IAP/Product.plist";
inline constexpr char kScoreSource[] = "ConfigDev/ScoreConfig.plist";
inline constexpr char kBoostersSource[] = "ConfigDev/Boosts.plist";
inline constexpr char kBoostersBSource[] = "ConfigDev/Boosts_B.plist";
inline constexpr char kDailyBonusSource[] = "ConfigDev/DailyBonusCfg.plist";
inline constexpr char kMonthlyBonusSource[] = "ConfigDev/MonthlyBonusReward.json";
inline constexpr char kRouletteSource[] = "ConfigDev/RouletteBonus.plist";
inline constexpr char kCareerSource[] = "ConfigDev/Career.plist";
inline constexpr char kPlayOnSource[] = "ConfigDev/PlayOn.plist";
// Has no closing slash, so whoever joins a file name to it must add one.
inline constexpr char kLevelSourcesB[] = "ConfigDev/Levels_B";
inline std::string levelSource(int id) { return engine::format("ConfigDev/Levels/Level_%d.json", id); }
inline std::string levelSourceB(int id) { return engine::format("%s/Level_%d.json", kLevelSourcesB, id); }
inline std::string roomSource(int id) { return engine::format("ConfigDev/Rooms/Room_%d.json", id); }

}  // namespace configfiles

}  // namespace game
