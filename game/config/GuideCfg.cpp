/*
 * Reads a tutorial and its steps from records, with readCells turning their position texts into
 * the cell lists that later queries search.
 */
#include "game/config/GuideCfg.h"

#include <algorithm>

#include "game/config/CfgValue.h"
#include "vantrel2d/service/VLLocalizedString.h"
#include "vantrel2d/value/NumberCast.h"

namespace game {

namespace {

/// Reads an array of "row,column" texts.
TilePosList readCells(CfgValue texts) {
    TilePosList cells;
    for (const CfgValue text : texts.items()) {
        // Entries that are not text are skipped, so the list can be shorter than the array.
        if (!text.isText()) continue;
        const Vec2 cell = text.point();
        // The point's x carries the row and its y the column: "3,4" means row 3, column 4.
        appendTilePos(cells, saturate<int>(cell.x), saturate<int>(cell.y));
    }
    return cells;
}

}  // namespace

GuideStepCfg::GuideStepCfg(VLDictionary* record) {
    const CfgValue in(record);
    in["ID"].into(stepID);
    in["hp"].into(headPos);
    in["t"].into(guideStepType);
    in["bid"].into(guideBoostID);
    textKey = in["tk"].text();
    for (const CfgValue group : in["lps"].items()) {
        // A group that is not an array is dropped, and the groups after it move up one index.
        if (group.array()) lightGroups.push_back(readCells(group));
    }
    swapCells = readCells(in["sc"]);
    for (const CfgValue role : in["lr"].items()) {
        if (role.isText()) lightRoles.push_back(role.number());
    }
}

std::string GuideStepCfg::getLocalizeText() const { return localizedText(textKey, "Text/GuideText/GuideText.plist"); }

bool GuideStepCfg::isLightPos(int row, int col) const {
    // One group that holds the cell is enough; a step without groups lights nothing.
    return std::ranges::any_of(lightGroups, [=](const TilePosList& group) { return containsTilePos(group, row, col); });
}

GuideCfg::GuideCfg(VLDictionary* record) {
    if (!record) return;
    const CfgValue in(record);
    in["ID"].into(guideID);
    // Steps keep the order in which the record yields them; they are not sorted by stepID.
    for (VLDictionary* step : in["Steps"].itemRecords()) steps.push_back(makeOwned<GuideStepCfg>(step));
    avoidBoostCells = readCells(in["Avoid"]);
}

}  // namespace game
