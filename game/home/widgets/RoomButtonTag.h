#pragma once

namespace game {

/// The buttons that lie over the room.
enum class RoomButtonTag {
    Start = 0,
    Progress = 1,
    BonusBox = 2,
    Design = 3,
    Preview = 4,
    ExitPreview = 5,
    Roulette = 6,
    Settings = 7,
    ScrollLeft = 8,
    ScrollRight = 9,
    ChooseRoom = 10,
    Update = 11,
    Pig = 12,
    DailyBonus = 13,
};

}  // namespace game
