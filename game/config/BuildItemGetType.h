#pragma once

namespace game {

/// How the player comes by a decoration item. Any other value also means that it has to be obtained first.
enum class BuildItemGetType {
    Free = 0,
    Purchase = 1,  ///< For a video or for coins.
    Reward = 2,
};

}  // namespace game
