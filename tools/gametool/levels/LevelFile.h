#pragma once

#include <string>

#include "game/Prelude.h"
#include "vantrel2d/value/VLDictionary.h"

namespace gametool {

/// The record in a level's source file, autoreleased; null if there is none.
vantrel2d::VLDictionary* readLevelFile(const std::string& path);

/// A record as the text of a source file: a line for each row of a grid, and for each small record.
std::string levelFileText(const vantrel2d::VLDictionary* record);

/// Throws if it cannot be written.
void writeLevelFile(const std::string& path, const std::string& text);

}  // namespace gametool
