/*
 * Turns each `room` declaration into a job that bakes the room's pictures and its JSON record, and
 * draws whole rooms as exhibits. Planning reads only the room's number; the job's `prepare` step
 * reads the room and works out its key, and the function it returns does the drawing. Within a
 * bake one `RoomPainter` serves the item pictures, icons, framed views and record positions, so
 * that they agree with each other.
 */
#include "tools/bake/rooms/Rooms.h"

#include <algorithm>

#include "tools/bake/rooms/RoomPictures.h"
#include "tools/bake/rooms/RoomRecord.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

using std::to_string;

/// What a 16:9 screen shows of the canvas as the room is scrolled.
constexpr Bounds kSeen{0, 735, kRoomWidth, 3615};

std::string folderOf(int room) { return "Build/Career/Building1/Room" + to_string(room) + '/'; }

/// A part of the canvas round the room's focus.
Bounds around(const Room& room, double width, double top, double height) {
    // The part slides back inside the canvas when the focus is near a side: with a width of 3900
    // and a focus at 1000, the left edge would be -950 and becomes 0. `width` must not exceed
    // `kRoomWidth`, or the clamp's limits would cross. Only the sides are clamped; `top` and
    // `height` are taken as given.
    const double left = std::clamp(room.focusX - width / 2, 0.0, kRoomWidth - width);
    return {left, top, left + width, top + height};
}

Outputs bakeRoom(const Studio& studio, const Room& room) {
    RoomPainter painter(studio, room);
    Outputs outputs;
    const std::string root(kSharedDefinition.folder);
    const std::string folder = root + folderOf(room.id);
    const auto addPicture = [&](const std::string& path, const Image& image) {
        outputs.push_back({path + ".webp", encodeImage(image, ".webp")});
    };

    // Names and icons run in parallel: entry i of one belongs to entry i of the other, so both
    // must be pushed together.
    std::vector<std::string> avatarNames;
    std::vector<Image> avatars;
    for (const Place& place : room.places) {
        for (int style = kWorn; style <= kStyles; ++style) {
            if (!place.looks[style]) continue;
            addPicture(folder + to_string(place.itemID(style)), painter.cutout(*place.looks[style]).image);
            // The worn look gets a picture of its own but no icon, as it is not among the numbered
            // styles.
            if (style == kWorn) continue;
            avatarNames.push_back("AvatarPack0/avatar_" + to_string(place.itemID(style)) + ".png");
            avatars.push_back(painter.avatar(place, style));
        }
    }
    std::ranges::move(sheetFiles(folder + "AvatarPack0", ".webp", avatarNames, avatars), std::back_inserter(outputs));

    const Image finished = painter.view(room.shownStyle);
    // 3900 by 2080 has the same proportions as the 1500 by 800 of both cards, 1.875 to 1.
    const Bounds card = around(room, 3900, 1200, 2080);
    addPicture(folder + "Design", painter.framed(finished, around(room, 2600, 850, 2680), "room-design", 1492, 1820));
    addPicture(root + "AlertLayer/Build/room" + to_string(room.id),
               painter.framed(finished, card, "room-card", 1500, 800));
    addPicture(root + "AlertLayer/Build/room_dark" + to_string(room.id),
               painter.framed(finished, card, "room-dark", 1500, 800));

    // Asks the painter that made the item pictures, so a position in the record is the middle of
    // the very image that was cut.
    const auto middleOf = [&](const Furnishing& item) {
        return std::pair(painter.cutout(item).x, painter.cutout(item).y);
    };
    outputs.push_back({"ConfigDev/Rooms/Room_" + to_string(room.id) + ".json", roomRecord(room, middleOf)});
    return outputs;
}

// Gathers what the pictures and the record depend on without rendering anything. Whatever `Room`
// data newly shapes the output of `bakeRoom` has to enter here too. The focus, the shown style and
// the icon edges are added by hand because the record does not hold them.
std::string keyOf(const Studio& studio, const Room& room) {
    std::string key =
        "room 3 " + to_string(room.id) + ' ' + formatNumber(room.focusX) + ' ' + to_string(room.shownStyle);
    key += RoomPainter(studio, room).framesKey();
    for (const Place& place : room.places) {
        for (const double edge : {place.iconFrom, place.iconTo, place.iconFoot}) key += ' ' + formatNumber(edge);
    }
    // The walk through the record also collects the drawing keys, one for each look that it
    // writes. The item's left and top stand in for its middle, which would need the rendered
    // cutout. The lambda changes `key` during the walk, so the record is kept apart and joined
    // afterwards.
    const std::string record = roomRecord(room, [&](const Furnishing& item) {
        key += item.drawing.key();
        return std::pair(item.left, item.top);
    });
    return key + record;
}

int roomNumber(const Statement& statement, const Scope& scope) {
    if (statement.head != "room" || statement.words.empty()) statement.fail("expected 'room NUMBER'");
    return static_cast<int>(scope.number(statement.words[0]));
}

}  // namespace

void planRooms(Plan& plan) {
    plan.sources.forEachDeclaration(".room", plan.report, [&](const Statement& statement, const Scope& scope) {
        // Runs after this callback has returned, so it keeps a snapshot of the scope. The
        // statement and the studio are held by reference and must outlive the job.
        const auto prepare = [&studio = plan.studio, &statement, scope = scope.snapshot()] {
            // Shared with the returned function, which still needs the room once `prepare` has
            // ended.
            const auto room = std::make_shared<Room>(readRoom(studio, statement, scope));
            return Work{keyOf(studio, *room), [&studio, room] { return bakeRoom(studio, *room); }};
        };
        plan.jobs.push_back({folderOf(roomNumber(statement, scope)), statement.origin, prepare});
    });
}

std::vector<Exhibit> exhibitRooms(const Studio& studio, const std::vector<std::string>& subjects, int width,
                                  Report& report) {
    constexpr int kMargin = 24;
    std::vector<Exhibit> exhibits;
    for (const std::string& subject : subjects) {
        // "7:2" splits into room and style, and both are compared as text, so "07" finds no room
        // 7. A subject that matches nothing simply adds no exhibit.
        const auto asked = splitList(subject, ':');
        studio.sources().forEachDeclaration(".room", report, [&](const Statement& statement, const Scope& scope) {
            if (to_string(roomNumber(statement, scope)) != asked.at(0)) return;
            const Room room = readRoom(studio, statement, scope);
            RoomPainter painter(studio, room);
            for (int style = kWorn; style <= kStyles; ++style) {
                if (asked.size() > 1 && asked[1] != to_string(style)) continue;
                // With a width of 1200, a single style is 1176 pixels wide and each of a pair 576.
                const int across = (asked.size() > 1 ? width : width / 2) - kMargin;
                exhibits.push_back(
                    {asked[0] + ':' + to_string(style), RoomPainter::photograph(painter.view(style), kSeen, across)});
            }
        });
    }
    return exhibits;
}

}  // namespace bake
