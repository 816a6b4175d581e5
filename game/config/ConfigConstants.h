#pragma once

namespace game {

inline constexpr int kGameTotalLevelNum = 1560;
inline constexpr int kGameLevelNumPerBinFile = 50;
inline constexpr int kGameTotalRoomNum = 26;
inline constexpr int kGameRoomNumPerBinFile = 10;

/// The key that scrambles the configuration packages and the save files: a build setting. Changing it orphans saves.
extern const char* const kGameEncryptKey;

}  // namespace game
