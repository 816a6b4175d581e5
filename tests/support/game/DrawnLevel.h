#pragma once

#include "engine/io/TemporaryFolder.h"
#include "tests/support/EngineTest.h"
#include "tools/gametool/drawing/LevelDrawing.h"

namespace game {

using gametool::Checkpoint;
using gametool::drawLevel;
using gametool::Guest;
using gametool::Legend;
using gametool::LevelDrawing;
using gametool::PageDrawing;
using gametool::Refill;

/// A guest who is never satisfied, so that no test ends its level by accident.
inline constexpr Guest kPatientGuest{TargetCollectType::Jelly, 999};

/// A level of one page, for when the board is all that matters: `levelOf("RR_R/____")`. BoardDrawing.h has the
/// tokens; `drawLevel` takes the rest of what a level can have.
LevelCfg* levelOf(std::string board, Legend legend = {}, std::vector<Guest> guests = {kPatientGuest}, int moves = 20);

/// A running engine with the game's own tables, levels and rooms, read from their sources so that nothing needs to
/// be packed, and a new player on plan A whose saves go to a temporary folder.
class ConfiguredTest : public EngineTest {
protected:
    ConfiguredTest();

private:
    TemporaryFolder saves;
};

}  // namespace game
