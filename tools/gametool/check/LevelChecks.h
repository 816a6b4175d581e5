#pragma once

#include "game/Prelude.h"
#include "tools/gametool/check/Check.h"
#include "vantrel2d/value/VLDictionary.h"

namespace game {
class LevelCfg;
}

namespace gametool {

class PageView;

/// Every level's source file, and those of plan B.
void checkLevels(const Findings& findings);

/// The level rule, and for a level within it the rules without which it hangs or cannot be won, and the syllabus.
void checkLevel(int number, engine::Ref* record, const Findings& findings);

// The parts of `checkLevel` that have files of their own.
void checkOrders(const game::LevelCfg& level, const Findings& findings);
void checkTiles(const PageView& page, const Findings& findings);
void checkElements(const PageView& page, const Findings& findings);

}  // namespace gametool
