/*
 * Forwards game events to static-style calls on one Java class. Each public method unpacks its
 * event into plain values and hands them to a shared helper together with a JNI signature. Nothing
 * is stored here.
 */
#include "game/platform/TAManager.h"

#include <type_traits>

#include "engine/bridge/Bridge.h"

namespace game {

namespace {

// The signatures describe enums as I, so an enum becomes an int; bool, int and float pass through
// unchanged.
template <class T>
auto plain(T value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

template <class... Values>
void report(const char* method, const char* signature, Values... values) {
    callJava("Analysis/ThinkingAnalytics/TAManager", method, signature, plain(values)...);
}

/// The values 0 and -1 name no group.
void reportGroup(const char* method, int group) {
    if (group != 0 && group != -1) report(method, "(I)V", group);
}

}  // namespace

void TAManager::appLaunch(bool firstRun, VLLanguageType language, int unlockLevel, int coins) {
    report("appLaunch", "(ZIII)V", firstRun, language, unlockLevel, coins);
}

void TAManager::pay(const TAEventPay* event) {
    if (!event) return;
    const TAEventPay::Outcome& outcome = event->getOutcome();
    // The event holds the price of one unit, so three units at 1.99 are reported as about 5.97.
    // The coins added already cover the whole quantity and are not multiplied.
    const float total = event->getPriceInUSD() * static_cast<float>(event->getQuantity());
    report("pay", "(IZFIIIIII)V", event->getProductID(), outcome.isFirstPay, total, outcome.unlockLevel,
           event->getLevelType(), event->getLevelID(), event->getPayScene(), outcome.coinsBefore, outcome.coinsAdded);
}

void TAManager::levelEnd(const TAEventLevel* event, int coins, int unlockLevel) {
    if (!event) return;
    report("levelEnd", "(IIIIIIIIIII)V", event->getLevelType(), event->getLevelID(), event->getPlayOnNum(),
           event->getPlayOnFree(), event->getPlayOnDisplay(), event->getPlayOnFreeDisplay(), event->getUsedCoins(),
           event->getEndStatus(), event->getShuffle(), coins, unlockLevel);
}

void TAManager::videoAdCompleted(const TAEventVideoAd* event) {
    if (event) report("videoAdCompleted", "(II)V", event->getVideoScene(), event->getTodayCompleted());
}

void TAManager::coinsChanged(const TAEventCoins* event) {
    if (!event) return;
    // One of the two scenes is None. Spending 100 coins on a play-on sends true, 30, 0, 100.
    report("coinsChanged", "(ZIII)V", event->getIsConsumed(), event->getConsumeScene(), event->getBonusScene(),
           event->getCoins());
}

// The tag is turned into an int first because reportGroup takes one and compares it with the
// values that mean no group.
void TAManager::abTestStart(ABTestTag tag) { reportGroup("abTestStart", plain(tag)); }
void TAManager::abTestLevel(ABTestLevel level) { reportGroup("abTestLevel", plain(level)); }

}  // namespace game
