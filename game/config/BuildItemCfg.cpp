/*
 * Converts furniture items and their positions between configuration records and objects. The
 * constructor and getCfgDic use the same keys and have to change together; shadows are items too,
 * so both work through them recursively.
 */
#include "game/config/BuildItemCfg.h"

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "game/config/CfgValue.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

RoomPoint RoomPoint::read(CfgValue record) { return {record["pos"].point(), record["scrBot"].flag()}; }

void RoomPoint::write(CfgWriter& record) const {
    record.text("pos", format("%.2f,%.2f", pixels.x, pixels.y));
    if (fromScreenBottom) record.flag("scrBot", true);
}

Vec2 RoomPoint::within(const Node* parent) const {
    Vec2 position = px(pixels);
    // Adds the height of the screen's bottom edge as the parent sees it: with that edge at -100, a
    // converted height of 300 becomes 200.
    if (parent && fromScreenBottom) position.y += parent->toLocal({winSize().width / 2, 0}).y;
    return position;
}

BuildItemCfg::BuildItemCfg(VLDictionary* record) : point(RoomPoint::read(record)) {
    const CfgValue in(record);
    in["ID"].into(buildItemID);
    in["get"].into(buildItemGetType);
    in["costCoin"].into(costCoin);
    in["pack"].into(packIndex);
    in["zorder"].into(zOrder);
    isSingleImage = in["single"].flag();
    ignoreTransparentTouch = in["ignoreTransparent"].flag(true);
    touchEnabled = in["touchEnabled"].flag(true);
    for (VLDictionary* shadow : in["shadows"].entryRecords()) shadows.push_back(makeOwned<BuildItemCfg>(shadow));
}

VLDictionary* BuildItemCfg::getCfgDic() const {
    CfgWriter out;
    out.number("ID", buildItemID)
        .flag("single", isSingleImage)
        .number("zorder", zOrder)
        .number("get", buildItemGetType)
        .number("pack", packIndex);
    point.write(out);
    // Written only when false, because the constructor takes a missing flag as true. The same
    // holds for touchEnabled.
    if (!ignoreTransparentTouch) out.flag("ignoreTransparent", false);
    if (!touchEnabled) out.flag("touchEnabled", false);
    if (costCoin > 0) out.number("costCoin", costCoin);

    CfgWriter shadowRecords;
    // Each shadow is filed under its own item ID.
    for (const auto& shadow : shadows) shadowRecords.record(CfgWriter::key(shadow->buildItemID), shadow->getCfgDic());
    return out.record("shadows", shadowRecords.doneOrNullIfEmpty()).done();
}

}  // namespace game
