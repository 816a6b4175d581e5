#pragma once

namespace game {

/// A tutorial. Those that the code singles out have names; the others are known by number only.
enum class GuideID {
    None = 0,
    FirstLevel = 1,
    Hammer = 7,
    RandomSpecials = 10,
    CrossHammer = 12,
    SuperCake = 13,
    DoubleMissile = 15,
    HomeBuild = 32,
    HomeStart = 33,
};

/// What a tutorial step waits for.
enum class GuideStepType {
    Tap = 0,  ///< A touch anywhere.
    Swap = 1,
    ChooseBooster = 2,
    UseBooster = 3,
    SlotButton = 4,
    SlotDetail = 5,
    Arrow = 6,
    ThreeArrows = 7,
    StartButton = 8,
};

}  // namespace game
