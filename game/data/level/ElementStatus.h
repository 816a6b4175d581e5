#pragma once

namespace game {

/// What an element is doing. The records only hold it: the board and the sprites set it.
enum class ElementStatus {
    Idle = 0,             ///< At rest.
    Moving = 1,           ///< Falling along a path, or flying out of an obstacle.
    Swapping = 2,         ///< In a swap.
    SwapDone = 3,         ///< The swap has ended and waits for the board's check.
    Stopped = 4,          ///< At the end of its path; it goes on if a new path comes at once.
    WillClear = 5,        ///< Matched, and waiting for its clear.
    Clearing = 6,         ///< Being cleared; becomes Gone.
    Gone = 7,             ///< Its clear has finished.
    Peeling = 8,          ///< Hit but still standing: it loses a layer or a level, then is Idle again.
    BecomingSpecial = 9,  ///< A candy that is turning into a special candy.
    Conveying = 11,       ///< Carried by a conveyor belt.
};

}  // namespace game
