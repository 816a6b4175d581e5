/*
 * Gives configuration tests a fixture that destroys the singletons when a test ends, so that the
 * next starts without them, and helpers that turn JSON and tile lists into values easy to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Singleton.h"
#include "game/config/TilePos.h"
#include "vantrel2d/value/VLJson.h"

namespace game {

class ConfigTest : public testing::Test {
protected:
    ~ConfigTest() override { destroySingletons(); }
};

inline VLDictionary* recordOf(const std::string& json) { return VLJson::parseJson(json)->dictionaryValue(); }

/// Compact, with its keys sorted.
inline std::string jsonOf(const VLDictionary* record) {
    return record ? VLJson::writeJson(record)->getString() : "null";
}

using Cells = std::vector<Cell>;

inline Cells cellsOf(const TilePosList& list) {
    Cells cells;
    for (const auto& entry : list) cells.push_back(entry->getCell());
    return cells;
}

}  // namespace game
