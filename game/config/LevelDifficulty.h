#pragma once

namespace game {

/// How hard a level is announced to be. The two hard grades pay extra coins at the first win.
enum class LevelDifficulty { Normal = 1, Hard = 2, Hell = 3 };

/// The kind of a level. Only one is in use.
enum class LevelType { Normal = 1 };

}  // namespace game
