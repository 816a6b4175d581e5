/*
 * Turns a room's stored record into objects and writes it back from them. The room's constructor
 * builds the slots, and each slot builds its own items, so one call reads the whole tree.
 * getCfgDic goes down the same tree and returns a nested record under the same keys. Slots and
 * items are filed under the ID inside their record, not under the key they were stored with.
 */
#include "game/config/RoomCfg.h"

#include "game/config/CfgValue.h"

namespace game {

namespace {

CfgMap<int, BuildItemCfg> readItems(CfgValue records) {
    CfgMap<int, BuildItemCfg> items;
    for (VLDictionary* record : records.entryRecords()) {
        const auto item = makeOwned<BuildItemCfg>(record);
        // Of two records with the same ID, the later one replaces the earlier.
        items[item->getBuildItemID()] = item;
    }
    return items;
}

/// Null when there is nothing to write.
template <class Cfg>
VLDictionary* writeByID(const CfgMap<int, Cfg>& cfgs) {
    CfgWriter out;
    for (const auto& [id, cfg] : cfgs) out.record(CfgWriter::key(id), cfg->getCfgDic());
    return out.doneOrNullIfEmpty();
}

}  // namespace

SlotCfg::SlotCfg(VLDictionary* record) : point(RoomPoint::read(record)) {
    const CfgValue in(record);
    in["ID"].into(slotID);
    in["type"].into(slotType);
    in["silver"].into(unlockSilver);
    in["preSlotID"].into(preSlotID);
    in["sid"].into(scenarioID);
    nameTextKey = in["name"].text();
    finishParticle = in["finishParticle"].flag(true);
    finishFall = in["finishFall"].flag(true);
    items = readItems(in["items"]);
    if (auto* item = in["default"].dictionary()) defaultItem = makeOwned<BuildItemCfg>(item);
}

VLDictionary* SlotCfg::getCfgDic() const {
    CfgWriter out;
    out.number("ID", slotID).number("type", slotType).number("silver", unlockSilver).text("name", nameTextKey);
    point.write(out);
    // The two finish flags are written only when false, as the constructor reads them with true as
    // the fallback.
    if (!finishParticle) out.flag("finishParticle", false);
    if (!finishFall) out.flag("finishFall", false);
    if (preSlotID > 0) out.number("preSlotID", preSlotID);
    if (defaultItem) out.record("default", defaultItem->getCfgDic());
    if (scenarioID != 0) out.number("sid", scenarioID);
    return out.record("items", writeByID(items)).done();
}

RoomCfg::RoomCfg(int roomID, VLDictionary* record) : roomID(roomID) {
    const CfgValue in(record);
    in["bid"].into(belongBuildingID);
    in["sid"].into(openScenerio);
    for (VLDictionary* slotRecord : in["slots"].entryRecords()) {
        const auto slot = makeOwned<SlotCfg>(slotRecord);
        slots[slot->getSlotID()] = slot;
    }
    for (const auto& [step, bonus] : in["bonus"].entries()) {
        CfgList<RewardCfg> list;
        for (const auto& [type, count] : bonus.entries()) {
            list.push_back(makeOwned<RewardCfg>(keyNumber<RewardType>(type), count.number()));
        }
        // A step without rewards gets no entry. If two keys give the same step, emplace keeps the
        // first list, unlike the slots above, where the last one stays.
        if (!list.empty()) rewards.emplace(keyNumber(step), std::move(list));
    }
    defaultItems = readItems(in["defaultItems"]);
}

// The room's number is not written, because the constructor takes it as an argument; the caller
// has to keep it with the record.
VLDictionary* RoomCfg::getCfgDic() const {
    CfgWriter bonuses;
    for (const auto& [step, list] : rewards) {
        CfgWriter bonus;
        for (const auto& reward : list) bonus.number(CfgWriter::key(reward->getType()), reward->getCount());
        bonuses.record(CfgWriter::key(step), bonus.done());
    }
    return CfgWriter()
        .number("bid", belongBuildingID)
        .number("sid", openScenerio)
        .record("slots", writeByID(slots))
        .record("bonus", bonuses.doneOrNullIfEmpty())
        .record("defaultItems", writeByID(defaultItems))
        .done();
}

}  // namespace game
