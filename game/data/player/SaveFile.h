#pragma once

#include <string>

#include "game/Prelude.h"

namespace vantrel2d {
class VLArray;
class VLCoder;
class VLCoding;
}  // namespace vantrel2d

namespace game {

/// One of the player's files and its backup. The backup is refreshed whenever the file is read and found sound, never
/// when it is written, so it always holds something that once loaded.
struct SaveFile {
    std::string path;
    std::string backupPath;

    static SaveFile user();
    static SaveFile app();
    static SaveFile levels(int fileID);
    static SaveFile rooms(int fileID);

    /// The content of the file, else of the backup, else null.
    VLCoder* readRecord() const;
    VLArray* readList() const;

    /// A failure is logged, and leaves the old file whole.
    bool write(VLCoding* record) const;
    bool write(const VLArray* list) const;
};

}  // namespace game
