#pragma once

namespace game {

/// What must happen before the board moves on from a checkpoint.
enum class ConditionType {
    None = 0,
    GuestLeft = 2,  ///< The condition's number is the guest's position in the level's list.
    JamEverywhere = 3,
    WoolAtEdge = 4,
    NoCherryLeft = 5,
    NoIceStickLeft = 6,
    DrinksAtEdge = 7,
};

}  // namespace game
