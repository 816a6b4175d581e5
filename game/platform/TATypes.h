#pragma once

namespace game {

/// What coins were spent on.
enum class TACoinConsume { None = 0, RefillLives = 1, PreBooster = 10, GameBooster = 20, PlayOn = 30, BuildItem = 40 };

/// Where coins came from.
enum class TACoinBonus {
    None = 0,
    LevelWin = 1,
    Roulette = 2,
    DailyBonus = 3,
    RoomBonus = 4,
    StoreVideo = 5,
    PigVideo = 6,
    Purchase = 10,
};

enum class TALevelType { None = 0, Normal = 1 };

/// How the player came by a play-on without paying.
enum class TALevelPlayOnFree { None = 0, Video = 2 };

enum class TALevelEndStatus { None = 0, Win = 1, Fail = 2, Quit = 3, NoMatch = 4 };

/// Where a purchase began.
enum class TAPayScene {
    None = 0,
    HomeCoins = 1,
    HomeLives = 2,
    LevelLives = 5,
    PlayOn = 6,
    PreBooster = 7,
    GameBooster = 8,
    BuildItem = 9,
    Pig = 10,
};

/// What a video was watched for.
enum class TAVideoAdScene {
    None = 0,
    Roulette = 1,
    PreBooster = 2,
    PlayOn = 3,
    Lives = 4,
    StoreCoins = 5,
    Pig = 6,
    DoubleStoreCoins = 7,
    DoublePigCoins = 8,
    BuildItem = 9,
    NewPlayOn1 = 21,
    NewPlayOn2 = 22,
    NewPlayOn3 = 23,
};

}  // namespace game
