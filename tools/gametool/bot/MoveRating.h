#pragma once

#include "tools/gametool/bot/Appraisal.h"
#include "tools/gametool/bot/Moves.h"

namespace gametool {

/// What a legal move is worth: the hits of its first wave, the specials that this sets off in turn, and the specials
/// that it makes, less those that it uses up. What falls afterwards is left to luck. The board is left as it was.
float rateMove(const Appraisal& appraisal, Move move, int movesLeft);

}  // namespace gametool
