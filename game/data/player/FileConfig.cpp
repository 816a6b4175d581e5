/*
 * Builds the path of each player file from the engine's writable directory, a fixed stem and
 * ".bin"; a backup adds "bk" to the stem. The stems are how existing saves are found, so renaming
 * one would leave those saves unread.
 */
#include "game/data/player/FileConfig.h"

#include "engine/io/Files.h"

namespace game {

namespace {

std::string pathOf(const std::string& stem) { return engine::files::writablePath() + stem + ".bin"; }
// The number follows the whole stem, so level file 2 is "userlevels2.bin" and its backup
// "userlevelsbk2.bin".
std::string pathOf(const std::string& stem, int fileID) { return pathOf(stem + std::to_string(fileID)); }

}  // namespace

std::string FileConfig::getUserDataFilePath() { return pathOf("userdata"); }
std::string FileConfig::getUserDataFilePathForBackup() { return pathOf("userdatabk"); }
std::string FileConfig::getAppDataFilePath() { return pathOf("appdata"); }
std::string FileConfig::getAppDataFilePathForBackup() { return pathOf("appdatabk"); }
std::string FileConfig::getUserCareerFilePath() { return pathOf("careerdata"); }
std::string FileConfig::getUserCareerFilePathForBackup() { return pathOf("careerdatabk"); }
std::string FileConfig::getUserLevelsFilePath(int fileID) { return pathOf("userlevels", fileID); }
std::string FileConfig::getUserLevelsFilePathForBackup(int fileID) { return pathOf("userlevelsbk", fileID); }
std::string FileConfig::getUserRoomFilePath(int fileID) { return pathOf("userrooms", fileID); }
std::string FileConfig::getUserRoomPathForBackup(int fileID) { return pathOf("userroomsbk", fileID); }

}  // namespace game
