/*
 * Works out stars and rewards and writes a win into the player's state. Silver builds up in the
 * run as guests finish and reaches the player at a first win, along with coins for harder levels.
 * The win updates the level record, piggy bank, boosters and unlocked level in turn, then saves.
 * Its order matters, because several steps compare the new result with the stars still in the
 * record.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "game/config/DataConfig.h"
#include "game/config/LevelCfg.h"
#include "game/config/PropCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/level/LevelRewards.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/platform/TAManager.h"

namespace game {

namespace {

LevelDifficulty difficultyOf(const LevelCfg* cfg) { return cfg ? cfg->getLevelDifficulty() : LevelDifficulty::Normal; }

int silverFor(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Normal: return kNormalLevelRewardSilver;
        case LevelDifficulty::Hard: return kHardLevelRewardSilver;
        case LevelDifficulty::Hell: return kHellLevelRewardSilver;
    }
    // Reached just for a value outside the enumeration.
    return 0;
}

int coinsFor(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Hard: return kHardLevelRewardCoin;
        case LevelDifficulty::Hell: return kHellLevelRewardCoin;
        default: return 0;
    }
}

}  // namespace

int GameData::getStars() const {
    const LevelCfg* cfg = getLevelCfg();
    if (!cfg) return 0;
    // Tested from the top down, so the highest threshold reached decides; a score equal to it is
    // enough.
    if (score >= cfg->getThreeStarScore()) return 3;
    if (score >= cfg->getTwoStarScore()) return 2;
    return score >= cfg->getOneStarScore() ? 1 : 0;
}

float GameData::getScorePercent() const {
    const LevelCfg* cfg = getLevelCfg();
    // Also keeps the division below from dividing by zero.
    if (!cfg || cfg->getThreeStarScore() == 0) return 0;
    return std::min(static_cast<float>(score) / static_cast<float>(cfg->getThreeStarScore()) * 100, 100.0f);
}

void GameData::addSilverWhenRoleFinished() {
    const LevelCfg* cfg = getLevelCfg();
    if (!cfg || allRoles.empty()) return;
    const int reward = silverFor(cfg->getLevelDifficulty());
    // Whole-number division: a reward of 100 among 3 guests gives 33 each.
    const int share = reward / static_cast<int>(allRoles.size());
    silver += share;
    if (allRolesFinished()) silver += share > 0 ? reward % share : reward;
}

void GameData::levelWin() {
    gameStatus = GameStatus::Won;
    if (!levelData) return;
    UserData* user = DataManager::currentUser();
    if (!isUnlimitedLife) {
        user->addLife(1);
        // Checked after the life is added, so the cooldown is reset when this very life fills the
        // stock.
        if (user->getLives() >= kMaxLives) user->resetLifeCoolTime();
    }
    if (score > levelData->getHighScore()) {
        levelData->setHighScore(score);
        isHighScore = true;
    }

    // A win is worth at least one star, even when the score is below the first threshold.
    const int newStars = std::max(getStars(), 1);
    // This and the piggy bank read the old stars from the record, so both must run before the
    // stars are raised below.
    if (levelData->getLevelStars() < 1) payFirstWin();
    if (levelID >= kPigUnlockLevel) fillPiggyBank(newStars);
    // A weaker replay keeps the better result.
    levelData->setLevelStars(std::max(levelData->getLevelStars(), newStars));
    // Uses the stars from the start of the run, since the record has at least one by now.
    if (originLevelStar < 1) unlockBoosters();

    // Replaying an earlier level leaves progress alone: with level 10 unlocked, winning 8 changes
    // nothing here, while winning 10 unlocks 11.
    if (levelID >= user->getUnlockLevel()) {
        user->setUnlockLevel(levelID + 1);
        user->setUnlockingLevel(levelID + 1);
        user->setLastUnlockNewLevelTime(clocks::wall());
    }
    user->saveLevel(levelID);
    DataManager::saveUserData();
}

void GameData::payFirstWin() {
    UserData* user = DataManager::currentUser();
    user->addSilver(silver);
    const int coins = coinsFor(difficultyOf(getLevelCfg()));
    // Normal levels stop here, with silver paid but no coins and no analytics event.
    if (coins == 0) return;
    coin = coins;
    user->addCoin(coins);
    TAManager::coinsChanged(make<TAEventCoins>(TACoinBonus::LevelWin, coins));
}

bool GameData::mayFillPiggyBank() const {
    const PigData* pig = DataManager::currentUser()->getPigData();
    return levelID >= kPigUnlockLevel && pig->getPigOpened() && !pig->isFull();
}

// The first eligible win just opens the bank and flags the unlock; coins start with a later win. A
// bank that is already full takes none, and the run's piggy bank coins stay as they were.
void GameData::fillPiggyBank(int newStars) {
    PigData* pig = DataManager::currentUser()->getPigData();
    if (!pig->getPigOpened()) {
        pig->setPigOpened(true);
        pig->setShowUnlock(true);
    } else if (!pig->isFull()) {
        // The old stars come from the record, the new ones from the argument, so the amount can
        // depend on the improvement.
        pigCoin = PigData::getAddCoin(levelData->getLevelStars(), newStars, difficultyOf(getLevelCfg()));
        pig->addSavedCoins(pigCoin);
        // A bank that has just filled up may announce itself at once.
        if (pig->isFull()) pig->setLastAutoPopFullTime(0);
    }
}

void GameData::unlockBoosters() {
    for (const auto& [booster, cfg] : DataConfig::shareInstance()->getAllPropCfgs()) {
        // An exact match: boosters of earlier levels are not caught up here.
        if (cfg->getUnlockLevel() != levelID) continue;
        PropData* prop = DataManager::currentUser()->getPropData(booster);
        if (prop->isLocked()) prop->unlock();
    }
}

}  // namespace game
