#pragma once

namespace game {

/// How many times longer than thick an ice stick is.
enum class IceStickAspect { Square = 1, Double = 2, Triple = 3 };

/// The quarter turns of an ice stick. Unturned, its long side runs down a column.
enum class IceStickRotate { None = 0, Quarter = 1, Half = 2, ThreeQuarters = 3 };

/// The direction in which louvres extend from their anchor cell.
enum class LouversType { Up = 1, Down = 2, Left = 3, Right = 4 };

}  // namespace game
