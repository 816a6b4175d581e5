#pragma once

#include "tools/gametool/check/Check.h"

namespace gametool {

/// Every tutorial that the game can start: its steps and texts, and for those of the levels, that the bot can follow
/// them on several seeds.
void checkTutorials(const Findings& findings);

}  // namespace gametool
