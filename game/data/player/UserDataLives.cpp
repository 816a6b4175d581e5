/*
 * Works out how many lives have grown back since a stored start time, and runs the period of
 * unlimited lives. No timer is involved: checkLives and checkIfUnlimitedLife bring the state up to
 * date when they are called.
 */
#include <algorithm>

#include "game/data/player/Calendar.h"
#include "game/data/player/UserData.h"

namespace game {

void UserData::checkLives() {
    if (lives >= kMaxLives) return;
    if (lifeBeginCoolTime <= 0) {
        lives = kMaxLives;
        return;
    }
    const double now = currentTime();
    // A clock that was set back earns nothing, and costs no more than the running wait.
    lifeBeginCoolTime = std::min(lifeBeginCoolTime, now);
    // Only whole intervals count. After two and a half, two lives are added and the start moves on
    // by two intervals, so the half already waited is kept.
    const int grown = static_cast<int>(static_cast<float>(now - lifeBeginCoolTime) / kSecondsPerLife);
    if (grown == 0) return;

    if (lives + grown < kMaxLives) {
        lives += grown;
        lifeBeginCoolTime += grown * kSecondsPerLife;
    } else {
        lives = kMaxLives;
        resetLifeCoolTime();
    }
    if (isShowTemp) ++tempShowLives;
}

// Only moves the start forward; a start that lies in the future stays.
void UserData::resetLifeCoolTime() { lifeBeginCoolTime = std::max(lifeBeginCoolTime, currentTime()); }

void UserData::useLife() {
    if (lives > 0) --lives;
}

void UserData::rewardLives(int count) {
    addLife(count);
    if (lives >= kMaxLives) resetLifeCoolTime();
}

void UserData::refillLife() {
    lives = std::max(lives, kMaxLives);
    lifeBeginCoolTime = 0;
}

void UserData::rewardUnlimitedLivesTime(int seconds) {
    if (seconds < 1) return;
    // A running period is extended, and otherwise a new one starts now. With 600 seconds left, a
    // reward of 900 makes 1500.
    if (!checkIfUnlimitedLife()) lifeBeginUnlimitedTime = lifeEndUnlimitedTime = currentTime();
    lifeEndUnlimitedTime += seconds;
    if (lives < kMaxLives) rewardLives(kMaxLives - lives);
}

bool UserData::checkIfUnlimitedLife() {
    if (lifeBeginUnlimitedTime <= 0 || lifeEndUnlimitedTime <= 0) return false;
    const double now = currentTime();
    if (now >= lifeEndUnlimitedTime || lifeEndUnlimitedTime <= lifeBeginUnlimitedTime) {
        // Asking also clears a period that has ended, so this is not a pure query.
        lifeBeginUnlimitedTime = lifeEndUnlimitedTime = 0;
        return false;
    }
    return now >= lifeBeginUnlimitedTime;
}

}  // namespace game
