#pragma once

namespace game {

/// The phase that the run of a level is in.
enum class GameStatus {
    None = 0,
    Playing = 1,
    Failed = 2,
    Won = 3,        ///< Won, and recorded in the player's state.
    Shuffling = 4,  ///< The player is told that no move is left, and the board is shuffled.
    Panning = 5,    ///< The view moves to another page or checkpoint.
    Preparing = 6,  ///< The scene is being set up.
    LastBonus = 7,  ///< The level is complete and its closing bonus runs.
};

}  // namespace game
