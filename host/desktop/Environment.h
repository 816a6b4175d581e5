#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

/// What the game takes from the machine and the command line. Whatever is wrong is thrown as one clear line.
namespace host {

/// "rozevododu" in the user's XDG data folder.
std::string defaultSaveFolder();
/// The folder given on the command line, or the default one if none was. An empty path is refused.
std::string chosenSaveFolder(const std::optional<std::string>& given);
/// The locale for messages, such as "de_DE.UTF-8".
std::string systemLocale();
/// Reads "720x1280". The game is laid out for portrait screens only.
engine::Size parseFrameSize(const std::string& text);
/// Makes sure that the baked assets are where the game will look, and that the configuration archive can be read.
void requireAssets();

/// Makes the save folder and keeps other running copies out of it for as long as it lives.
class SaveFolderLock {
public:
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace host
