#pragma once

#include <string>

namespace game {

/// The full paths of the player's files. Level and room files are numbered from 1.
class FileConfig {
public:
    static std::string getUserDataFilePath();
    static std::string getUserDataFilePathForBackup();
    static std::string getAppDataFilePath();
    static std::string getAppDataFilePathForBackup();
    static std::string getUserCareerFilePath();
    static std::string getUserCareerFilePathForBackup();
    static std::string getUserLevelsFilePath(int fileID);
    static std::string getUserLevelsFilePathForBackup(int fileID);
    static std::string getUserRoomFilePath(int fileID);
    static std::string getUserRoomPathForBackup(int fileID);
};

}  // namespace game
