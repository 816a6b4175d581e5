#pragma once

#include "tools/gametool/check/Check.h"

namespace gametool {

/// The rules that the screens take for granted of the products, scores, boosters, offers and career.
void checkTables(const Findings& findings);
/// The same for the daily ladders, the monthly boxes and the roulette.
void checkBonusTables(const Findings& findings);

}  // namespace gametool
