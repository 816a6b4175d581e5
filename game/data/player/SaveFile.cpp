/*
 * Loads and saves the player's archives with the game's key, each as a main path paired with a
 * backup path. A read tries the main path and turns to the backup only when nothing could be
 * unarchived. After a good read the main file's raw bytes replace a differing backup, while a
 * write goes to the main path alone and passes its result through the logging helper.
 */
#include "game/data/player/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/config/ConfigConstants.h"
#include "game/data/player/FileConfig.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace game {

namespace {

bool reported(bool written, const std::string& path) {
    if (!written) logLine("Could not save " + files::nameOf(path) + ".");
    return written;
}

// A room file is read again for each room that it lacks, so a backup that is up to date is left alone.
void refreshBackup(const SaveFile& file) {
    const auto bytes = files::read(file.path);
    if (bytes && bytes != files::read(file.backupPath))
        reported(files::write(file.backupPath, *bytes), file.backupPath);
}

}  // namespace

SaveFile SaveFile::user() { return {FileConfig::getUserDataFilePath(), FileConfig::getUserDataFilePathForBackup()}; }

SaveFile SaveFile::app() { return {FileConfig::getAppDataFilePath(), FileConfig::getAppDataFilePathForBackup()}; }

SaveFile SaveFile::levels(int fileID) {
    return {FileConfig::getUserLevelsFilePath(fileID), FileConfig::getUserLevelsFilePathForBackup(fileID)};
}

SaveFile SaveFile::rooms(int fileID) {
    return {FileConfig::getUserRoomFilePath(fileID), FileConfig::getUserRoomPathForBackup(fileID)};
}

VLCoder* SaveFile::readRecord() const {
    VLCoder* record = VLKeyedArchiver::unarchiveObjectWithFile(path, kGameEncryptKey);
    // No refresh on this branch: the main file could not be unarchived, and copying it would
    // overwrite the very copy that is relied on here.
    if (!record) return VLKeyedArchiver::unarchiveObjectWithFile(backupPath, kGameEncryptKey);
    refreshBackup(*this);
    return record;
}

VLArray* SaveFile::readList() const {
    VLArray* list = VLKeyedArchiver::unarchiveArrayWithFile(path, kGameEncryptKey);
    if (!list) return VLKeyedArchiver::unarchiveArrayWithFile(backupPath, kGameEncryptKey);
    // An empty list is a valid result and is returned, but it must not replace a backup that may
    // still hold entries.
    if (!list->empty()) refreshBackup(*this);
    return list;
}

bool SaveFile::write(VLCoding* record) const {
    return reported(VLKeyedArchiver::archiveObjectToFile(record, path, kGameEncryptKey), path);
}

bool SaveFile::write(const VLArray* list) const {
    return reported(VLKeyedArchiver::archiveArrayToFile(list, path, kGameEncryptKey), path);
}

}  // namespace game
