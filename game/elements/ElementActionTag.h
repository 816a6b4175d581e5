#pragma once

namespace game {

/// The tags of the actions that element sprites find again or stop.
enum class ElementActionTag {
    Hint = 1,
    Rebound = 312,
    Push = 313,
    Transfer = 314,
    PlaneCharge1 = 1127,
    PlaneCharge2 = 1128,
    SameColorShake = 191128,
    TieClear = 191205,
    PicnicCollect = 200623,
    IceStickGuideShake = 200709,
    BlastCandyCollect = 210623,
    Blast = 210915,
};

}  // namespace game
