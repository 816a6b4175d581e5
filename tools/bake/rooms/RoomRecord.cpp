/*
 * Writes one room as indented JSON, straight into a string buffer while it walks the room's
 * places. Places that are not slots go under `defaultItems` with their worn look; slots go under
 * `slots` with a worn default and an entry for each style they have. Positions come from the
 * caller's `middleOf`, so the same walk can serve for the baked record and for a job's key.
 */
#include "tools/bake/rooms/RoomRecord.h"

#include <rapidjson/prettywriter.h>

namespace bake {
namespace {

using MiddleOf = std::function<std::pair<double, double>(const Furnishing&)>;

constexpr int kItemPrice = 150;

class RecordWriter {
public:
    RecordWriter(const Room& room, const MiddleOf& middleOf) : room(room), middleOf(middleOf) {}

    std::string write() {
        json.StartObject();
        put("bid", 1);
        put("sid", room.story);
        putObject("bonus", [&] {
            for (const auto& bonus : room.bonuses)
                putObject(std::to_string(bonus.first), [&] { putRewards(bonus.second); });
        });
        putObject("defaultItems", [&] {
            for (const Place& place : room.places) {
                if (!place.isSlot()) putItem(std::to_string(place.number), place, kWorn);
            }
        });
        putObject("slots", [&] {
            for (const Place& place : room.places) {
                if (place.isSlot()) putObject(std::to_string(place.number), [&] { putSlot(place); });
            }
        });
        json.EndObject();
        return buffer.GetString();
    }

private:
    void put(const std::string& key, int value) {
        json.Key(key.c_str());
        json.Int(value);
    }
    void put(const std::string& key, const std::string& value) {
        json.Key(key.c_str());
        json.String(value.c_str());
    }
    // The record counts y from the opposite edge to the canvas: a point at y = 100 on the canvas
    // is written as `kRoomHeight` - 100, while x stays as it is.
    void putPosition(std::pair<double, double> point) {
        put("pos", formatNumber(point.first) + ',' + formatNumber(kRoomHeight - point.second));
    }
    // `members` runs between the opening and the closing brace, so whatever it puts lands inside
    // this object, and calls within calls give nested objects.
    void putObject(const std::string& key, const std::function<void()>& members) {
        json.Key(key.c_str());
        json.StartObject();
        members();
        json.EndObject();
    }

    void putRewards(const std::map<int, int>& rewards) {
        for (const auto& [type, count] : rewards) put(std::to_string(type), count);
    }

    void putSlot(const Place& slot) {
        put("ID", slot.number);
        put("type", slot.type);
        put("name", "BuildItemName-" + slot.name);
        put("silver", room.priceOf(slot));
        put("preSlotID", slot.after);
        put("sid", slot.story);
        put("finishFall", !slot.isSurface);
        putPosition({slot.pinX, slot.pinY});
        putItem("default", slot, kWorn);
        putObject("items", [&] {
            for (int style = 1; style <= kStyles; ++style) putItem(std::to_string(slot.itemID(style)), slot, style);
        });
    }

    // A look that the place lacks leaves no trace: no key is written and `middleOf` is not asked.
    // Only the last style can cost coins, and not where the place is all free.
    void putItem(const std::string& key, const Place& place, int style) {
        if (!place.looks[style]) return;
        const bool paid = style == kStyles && !place.allFree;
        putObject(key, [&] {
            put("ID", place.itemID(style));
            put("get", paid);
            put("costCoin", paid ? kItemPrice : 0);
            put("single", true);
            put("zorder", place.z);
            putPosition(middleOf(*place.looks[style]));
        });
    }

    const Room& room;
    const MiddleOf& middleOf;
    rapidjson::StringBuffer buffer;
    // Declared after `buffer`, since members are built in that order and the writer needs its
    // target.
    rapidjson::PrettyWriter<rapidjson::StringBuffer> json{buffer};
};

}  // namespace

std::string roomRecord(const Room& room, const MiddleOf& middleOf) { return RecordWriter(room, middleOf).write(); }

}  // namespace bake
