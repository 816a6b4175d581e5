/*
 * Keeps the count of one booster, its lock and a period of free use given by a begin and an end
 * time. The free period does not touch the count: use always spends one, so callers check
 * isUnlimited first.
 */
#include "game/data/player/PropData.h"

#include "game/config/DataConfig.h"
#include "game/config/PropCfg.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/StoredFields.h"

namespace game {

namespace {

constexpr int kUnlockGift = 3;

}  // namespace

PropCfg* PropData::getPropCfg() {
    if (!propCfg) propCfg = DataConfig::shareInstance()->getPropCfg(boostID);
    return propCfg;
}

int PropData::getUnlockLevel() { return getPropCfg() ? propCfg->getUnlockLevel() : 0; }
int PropData::getPrice() { return getPropCfg() ? propCfg->getPrice() : 0; }

bool PropData::use() {
    if (number < 1) return false;
    --number;
    return true;
}

void PropData::unlock() {
    // A second call does nothing, so the gift of 3 can't be given twice.
    if (!locked) return;
    locked = false;
    willShowUnlock = true;
    number += kUnlockGift;
}

bool PropData::isUnlimited() const { return getUnlimitedLeftTime() > 0; }

double PropData::getUnlimitedLeftTime() const {
    const double now = currentTime();
    // The begin counts as inside the period and the end as outside. A clock set back to before the
    // begin also gives 0.
    return now >= beginUnlimitedTime && now < endUnlimitedTime ? endUnlimitedTime - now : 0;
}

void PropData::rewardUnlimit(int seconds) {
    // Without a running period both times move to now, so old times don't count. With 600 seconds
    // left, a reward of 1800 leaves 2400.
    if (!isUnlimited()) beginUnlimitedTime = endUnlimitedTime = currentTime();
    endUnlimitedTime += seconds;
}

void PropData::store(StoredFields& fields) {
    if (fields.isReading()) boostID = BoostID::RandomSpecials;
    fields.value("a", boostID);
    fields.value("b", number);
    fields.value("e", locked);
    // Taken once before either time is handled, so both fields get the same answer.
    const bool running = isUnlimited();
    fields.wholeSeconds("c", beginUnlimitedTime, running);
    fields.wholeSeconds("d", endUnlimitedTime, running);
}

}  // namespace game
