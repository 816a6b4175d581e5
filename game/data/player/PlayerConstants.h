#pragma once

namespace game {

inline constexpr int kMaxLives = 5;
inline constexpr int kSecondsPerLife = 1800;
inline constexpr int kStartingSilver = 600;

/// How many slots of a room may wait to be bought or furnished at one time.
inline constexpr int kMaxRoomBuildSlotCount = 3;

inline constexpr int kPigUnlockLevel = 30;
/// The coins that the piggy bank must hold before it can be bought or tapped by a video.
inline constexpr int kPigRewardStartNum = 3000;
/// The capacity of the first bank. Each of the first `kPigMaxLevels` purchases adds `kPigRewardAddNum`.
inline constexpr int kPigRewardEndNum = 5000;
inline constexpr int kPigRewardAddNum = 500;
inline constexpr int kPigMaxLevels = 14;
inline constexpr int kPigCoinNumPerStar = 100;
inline constexpr int kPigCoinNumPerVideo = 100;

inline constexpr int kRewardCountForVideoCoins = 50;
inline constexpr int kCoolTimeForVideoCoins = 300;
inline constexpr int kCoolTimeForVideoPig = 300;
inline constexpr int kBeginLevelVideoPreBoosterForNormalUser = 15;
inline constexpr int kBeginLevelVideoPreBoosterForVipUser = 15;

/// Players who began before this version are offered videos from the first level on.
inline constexpr const char* kVersionWithVideoGate = "1.31.0";
/// Players who began before this version stay on plan A, and keep the boosters that the older rule unlocked.
inline constexpr const char* kVersionWithTwoPlans = "1.46.0";

}  // namespace game
