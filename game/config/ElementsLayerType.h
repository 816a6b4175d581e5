#pragma once

namespace game {

/// The layers of a page. Each holds at most one element per cell.
enum class ElementsLayerType {
    None = 0,
    Jam = 1,    ///< Spreads under the pieces: jam, ice, butter, maltose.
    Candy = 2,  ///< The main layer.
    IceSticks = 3,
    Louvers = 4,  ///< Louvres and cotton.
    Picnic = 5,
    BoardRight = 6,   ///< Boards on the right edge of their cell.
    BoardBottom = 7,  ///< Boards on the bottom edge of their cell.
    Cloud = 8,
    Shrub = 9,
};

}  // namespace game
