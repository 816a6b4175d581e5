#pragma once

namespace game {

/// The two music tracks.
enum class SoundBackground { None = 0, Map = 1, Game = 2 };

/// Every sound effect. Most are named after their file; see `SoundManager::fileWithSoundEffect`.
enum class SoundEffect {
    None = 0,
    ButtonClick = 1,
    PopupClick = 2,
    ClearRow = 3,
    ClearBomb = 4,
    Match1 = 5,
    Match2 = 6,
    Match3 = 7,
    Match4 = 8,
    Match5 = 9,
    Match6 = 10,
    Good = 11,
    Cool = 12,
    Vantrel = 13,
    SuperCool = 14,
    Genius = 15,
    YouDidIt = 16,
    ClearButterfly = 17,
    ClearRainbow = 18,
    SuperExplode = 19,
    Creation = 20,
    WinStar = 21,
    JellyClaim = 22,
    JamSpread = 23,
    SryupClear = 24,
    CherryClaim = 25,
    LollyClaim = 26,
    WoolRoll = 27,
    WoolClaim = 28,
    GiftBoxOpen = 29,
    WrapperClear = 30,
    NutClear = 31,
    LockClear = 32,
    SryupHardClear = 33,
    NutClearAlt = 34,  ///< Sounds like NutClear, but has a repeat guard of its own.
    BonusMoves = 35,
    PropsUse = 36,
    GameSuccess = 37,
    GameFail = 38,
    PopupClickAlt = 39,  ///< Sounds like PopupClick, but has a repeat guard of its own.
    UnlockLevel = 40,
    TieClear = 41,
    CoinsFly = 42,
    Coins = 43,
    Hammer = 44,
    SuperBomb = 45,
    BombReady = 46,
    SpecialSwap = 47,
    ClearBalloon = 48,
    GiftBoxOpenNew = 49,
    OutOfMoves = 50,
    PlayOn = 51,
};

}  // namespace game
