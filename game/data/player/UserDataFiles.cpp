/*
 * Keeps the player's levels and rooms in numbered files, read when a record is first asked for and
 * rewritten a whole file at a time. A level without a record gets one on the spot, while a missing
 * room yields null. A write that fails leaves the file's number in a set, and saveUnsavedFiles
 * tries those numbers again. The conversion copies rooms out of the old building record, writes
 * them, and reads them back before it counts the move as done.
 */
#include <algorithm>
#include <utility>

#include "game/config/DataConfig.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/FileConfig.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/SaveFile.h"
#include "game/data/player/UserData.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLCoder.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace game {

namespace {

constexpr int kLevelsPerFile = 100;
constexpr int kRoomsPerFile = 5;

// Rounds up: with 100 per file, number 100 lies in file 1 and 101 in file 2. Number 0 gives file
// 0.
int fileHolding(int number, int perFile) { return number / perFile + (number % perFile > 0); }
int firstIn(int fileID, int perFile) { return (fileID - 1) * perFile + 1; }

/// Writes a list that is not empty, and keeps the file's number in `unsaved` for as long as that fails.
bool writeList(const SaveFile& file, const VLArray& list, int fileID, std::set<int>& unsaved) {
    // An empty list counts as saved without touching the disk, so a file that is already there
    // stays as it was.
    const bool saved = list.empty() || file.write(&list);
    if (saved) {
        unsaved.erase(fileID);
    } else {
        unsaved.insert(fileID);
    }
    return saved;
}

std::vector<RoomData*> roomsIn(const VLArray* list) {
    std::vector<RoomData*> rooms;
    for (const VLDictionary* envelope : VLArray::objectsOf<VLDictionary>(list)) {
        // An entry that cannot be decoded is left out, and the rest of the list still loads.
        if (VLCoder* coder = VLCoder::decodeDictionaryToObject(envelope)) rooms.push_back(coder->build<RoomData>());
    }
    return rooms;
}

}  // namespace

void UserData::saveUnsavedFiles() {
    // The set is emptied before the loop because saveLevelFile changes that same set. A file that
    // fails again puts its number back for the next call.
    for (const int fileID : std::exchange(unsavedLevelFiles, {})) saveLevelFile(fileID);
    for (const int fileID : std::exchange(unsavedRoomFiles, {})) saveRoomFile(fileID);
}

// Moves unlockLevel up to the first level without stars. Starting at 5 with stars on 5, 6 and 7,
// it ends at 8. Once it has reached the configured total, it stays put.
void UserData::checkUnlockLevel() {
    unlockLevel = std::max(unlockLevel, 1);
    if (unlockLevel >= DataConfig::shareInstance()->getTotalLevelNum()) return;
    while (getLevelData(unlockLevel)->getLevelStars() > 0) ++unlockLevel;
}

bool UserData::ifAllLevelPassed() {
    return unlockLevel >= kGameTotalLevelNum && getLevelData(kGameTotalLevelNum)->getLevelStars() > 0;
}

int UserData::getLevelFileID(int level) { return fileHolding(level, kLevelsPerFile); }

LevelData* UserData::getLevelData(int level) {
    // The file must be read before the entry below is created, or the blank record would stand in
    // for the saved one.
    if (!levels.contains(level)) readLevelFile(getLevelFileID(level));
    RefPtr<LevelData>& record = levels[level];
    if (!record) record = make<LevelData>(level);
    return record;
}

void UserData::readLevelFile(int fileID) {
    // The number is noted before reading, so each file is read once at most, even if it is absent.
    // A second read would replace records that changed in memory.
    if (!readLevelFiles.insert(fileID).second) return;
    for (VLDictionary* entry : VLArray::objectsOf<VLDictionary>(SaveFile::levels(fileID).readList())) {
        auto* record = make<LevelData>();
        record->initWithDictionary(entry);
        levels[record->getLevelID()] = record;
    }
}

bool UserData::saveLevelFile(int fileID) {
    // Levels beyond the unlocked one are not written. With unlockLevel 130 and a larger total,
    // file 2 holds 101 to 130; with unlockLevel 90 its list is empty.
    const int last = std::min({fileID * kLevelsPerFile, DataConfig::shareInstance()->getTotalLevelNum(), unlockLevel});
    VLArray list;
    for (int level = firstIn(fileID, kLevelsPerFile); level <= last; ++level) {
        // Going through getLevelData loads the old file first, so levels not yet in memory survive
        // the rewrite.
        list.add(getLevelData(level)->encodeWithDictionary());
    }
    return writeList(SaveFile::levels(fileID), list, fileID, unsavedLevelFiles);
}

bool UserData::saveAllLevels() {
    bool saved = true;
    // The &= still calls the save after a failure, so one bad file does not keep the others from
    // being written.
    for (int fileID = 1; fileID <= getLevelFileID(unlockLevel); ++fileID) saved &= saveLevelFile(fileID);
    return saved;
}

int UserData::getRoomFileID(int roomID) { return fileHolding(roomID, kRoomsPerFile); }

// Returns null for a room found neither in memory nor in its file. Nothing records that a room
// file was read, so every miss reads it again.
RoomData* UserData::getRoomData(int roomID) {
    if (!rooms.contains(roomID)) readRoomFile(getRoomFileID(roomID));
    const auto found = rooms.find(roomID);
    return found == rooms.end() ? nullptr : found->second.get();
}

void UserData::readRoomFile(int fileID) {
    // try_emplace keeps a room that is already in memory, since it may be newer than the one on
    // disk.
    for (RoomData* room : roomsIn(SaveFile::rooms(fileID).readList())) rooms.try_emplace(room->getRoomID(), room);
}

void UserData::addRoom(RoomData* room) {
    if (room) rooms[room->getRoomID()] = room;
}

bool UserData::saveRoomFile(int fileID) {
    const int last = std::min(fileID * kRoomsPerFile, kGameTotalRoomNum);
    VLArray list;
    for (int roomID = firstIn(fileID, kRoomsPerFile); roomID <= last; ++roomID) {
        if (RoomData* room = getRoomData(roomID)) list.add(VLCoder::getEncodeObjectDictionary(room));
    }
    return writeList(SaveFile::rooms(fileID), list, fileID, unsavedRoomFiles);
}

bool UserData::saveAllRooms() {
    // The highest room number decides how many files are written: room 12 means files 1 to 3.
    // Without rooms it is file 1 alone.
    const int lastFile = getRoomFileID(rooms.empty() ? 1 : std::max(rooms.rbegin()->first, 1));
    bool saved = true;
    for (int fileID = 1; fileID <= lastFile; ++fileID) saved &= saveRoomFile(fileID);
    return saved;
}

void UserData::convertOldRoomData() {
    BuildingData* building = careerData->getBuilding(1);
    // An old player whose app file was lost looks like a new one, but has rooms to move all the same.
    if (!building->hasLegacyRooms() && (firstPlayGame || oldRoomDataConverted)) {
        oldRoomDataConverted = true;
        return;
    }
    for (const auto& [roomID, room] : building->getAllRooms()) rooms[roomID] = room;
    // The check reads the files back, so it makes sense only after every one was written. The old
    // rooms are given up only when both steps succeed.
    oldRoomDataConverted = saveAllRooms() && checkConvertRoomRight();
    if (oldRoomDataConverted) {
        building->didConvertRooms();
        DataManager::saveUserData();
    } else {
        building->setConvertFailed(true);
    }
}

bool UserData::checkConvertRoomRight() const {
    // Sorts the room numbers by file, then strikes off those found on disk; any left over fails
    // the check. Rooms 1, 2 and 7 give file 1 the set {1, 2} and file 2 the set {7}. Only numbers
    // are compared, not contents.
    std::map<int, std::set<int>> missingByFile;
    for (const auto& [roomID, room] : rooms) missingByFile[getRoomFileID(roomID)].insert(roomID);

    for (auto& [fileID, missing] : missingByFile) {
        const std::string path = FileConfig::getUserRoomFilePath(fileID);
        for (const RoomData* room : roomsIn(VLKeyedArchiver::unarchiveArrayWithFile(path, kGameEncryptKey))) {
            missing.erase(room->getRoomID());
        }
        if (!missing.empty()) return false;
    }
    return true;
}

}  // namespace game
