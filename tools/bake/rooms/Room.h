#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/picture/Studio.h"

namespace bake {

/// Rooms are described on this canvas, from its top left like all art; the game counts from the bottom left.
inline constexpr double kRoomWidth = 4020;
inline constexpr double kRoomHeight = 4350;

/// A room is seen worn (style 0), or furnished in one of three styles.
inline constexpr int kWorn = 0;
inline constexpr int kStyles = 3;

/// A picture in a room, with its top left corner on the canvas.
struct Furnishing {
    Drawing drawing;
    double left = 0, top = 0;
};

/// What stands at one place of a room: a slot that the player furnishes, or something fixed.
struct Place {
    Origin origin;
    /// Empty for a fixed place.
    std::string name;
    /// From 1, among the slots and among the fixed places.
    int number = 0;
    /// By style. A fixed place has only the first.
    std::array<std::optional<Furnishing>, kStyles + 1> looks;
    int z = 0;

    int type = 0;
    double pinX = 0, pinY = 0;
    int after = 0;
    int story = 0;
    int firstItem = 0;
    bool allFree = false;
    /// Walls and floors are shown as a sample in the choice, and do not hop when they are put in.
    bool isSurface = false;
    /// A rug's icon shows it more from above than the room does.
    bool isRug = false;
    /// The stretch of the canvas, from left to right, that the icons show: one of a pair, or a piece of what is long.
    double iconFrom = 0, iconTo = kRoomWidth;
    /// How far down the icons reach, so that they can leave out a long pole.
    double iconFoot = kRoomHeight;

    bool isSlot() const { return !name.empty(); }
    int itemID(int style) const { return !isSlot() ? number : style == kWorn ? number * 10 : firstItem + style - 1; }
    /// What is seen here when the whole room has a style; null for nothing.
    const Furnishing* seenIn(int style) const;
};

/// A `room` declaration, worked out (docs/rooms.md).
struct Room {
    Origin origin;
    int id = 0;
    int story = 0;
    int firstPrice = 0, lastPrice = 0;
    /// The middle of the cards and the design picture, and the style that they show.
    double focusX = kRoomWidth / 2;
    int shownStyle = 1;
    std::vector<Place> places;
    /// The count of each reward type, by the number of slots that must be built.
    std::map<int, std::map<int, int>> bonuses;

    int slotCount() const;
    int priceOf(const Place& slot) const;
};

/// Throws `SourceError`.
Room readRoom(const Studio& studio, const Statement& declaration, const Scope& scope);

}  // namespace bake
