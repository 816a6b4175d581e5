/*
 * Reads a level's place from the record's "1620x3506" part and turns it into one position over all
 * map pages.
 */
#include "game/config/LevelPointCfg.h"

#include "game/config/CfgValue.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

constexpr float kMapPageHeight = 2048;

}  // namespace

LevelPointCfg::LevelPointCfg(VLDictionary* record) {
    if (!record) return;
    const CfgValue point = CfgValue(record)["1620x3506"];
    point["page"].into(page);
    // Page 3 with y 100 gives 100 + 2 * 2048 = 4196.
    pixels = {point["x"].real(), point["y"].real() + static_cast<float>(page - 1) * kMapPageHeight};
}

Vec2 LevelPointCfg::getPosition() const { return px(pixels, VLResolutionType::R1620x3506); }

}  // namespace game
