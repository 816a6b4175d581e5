/*
 * Works out, from the remote settings for the level's range, what the player's counter would be
 * after a result, without storing it. Preparing asks this for a win and loads an ad unless the
 * player's prepared flag is already set. Pacing stores the outcome, tries to show an ad once the
 * counter is full, and goes back to 0 only if one was shown.
 */
#include "game/level/InterstitialPacing.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/platform/AdManager.h"
#include "game/platform/FirebaseConfig.h"

namespace game {
namespace {

constexpr int kFullCounter = 100;

/// The remote settings of a range of levels.
struct Tier {
    int (*firstLevel)();
    int (*winAddition)();
    int (*failAddition)();
};
using Remote = FirebaseConfig;
// Has to run from the highest range down, since the first match wins: a level in the third range
// has also passed the starts of the other two.
constexpr Tier kTiersFromTheTop[] = {
    {Remote::getInterstitialBeginLevel3, Remote::getInterstitialSuccessAdd3, Remote::getInterstitialFailAdd3},
    {Remote::getInterstitialBeginLevel2, Remote::getInterstitialSuccessAdd2, Remote::getInterstitialFailAdd2},
    {Remote::getInterstitialBeginLevel1, Remote::getInterstitialSuccessAdd1, Remote::getInterstitialFailAdd1},
};

int counterAfter(int level, LevelResult result) {
    const int counter = DataManager::currentUser()->getInterstitialADValue();
    for (const Tier& tier : kTiersFromTheTop) {
        if (level < tier.firstLevel()) continue;
        return counter + (result == LevelResult::Win ? tier.winAddition() : tier.failAddition());
    }
    // Levels below every range leave the counter as it was.
    return counter;
}

}  // namespace

void prepareInterstitialFor(int level) {
    UserData* user = DataManager::currentUser();
    // With the counter at 80 and 25 for a win, 105 reaches 100 and the ad is loaded.
    if (user->getInterstitialPrepared() || counterAfter(level, LevelResult::Win) < kFullCounter) return;
    AdManager::prepareInterstitial();
    user->setInterstitialPrepared(true);
}

void paceInterstitials(int level, LevelResult result) {
    UserData* user = DataManager::currentUser();
    user->setInterstitialADValue(counterAfter(level, result));
    // The ad is asked for only when the counter is full, as the first test cuts the second short.
    if (user->getInterstitialADValue() < kFullCounter || !AdManager::showInterstitial(true)) return;
    user->setInterstitialADValue(0);
    user->setInterstitialJustShowed(true);
}

}  // namespace game
