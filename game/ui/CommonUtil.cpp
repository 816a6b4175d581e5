/*
 * Splits off three digits per call and pads them, so 1005 becomes "1 005".
 */
#include "game/ui/CommonUtil.h"

#include "engine/core/Text.h"

namespace game {

std::string CommonUtil::getCoinNumString(int coins) {
    if (coins < 1000) return std::to_string(coins);
    return getCoinNumString(coins / 1000) + engine::format(" %03d", coins % 1000);
}

}  // namespace game
