/*
 * Groups the installation's records and defines how the settings and the rewarded orders are
 * stored. The parent has no values of its own: it needs saving when one of its children does, and
 * passes storing and the saved mark down to them.
 */
#include "game/data/player/AppData.h"

#include "game/data/player/StoredFields.h"
#include "game/platform/IAPTransaction.h"

namespace game {

bool AppData::isCoderNeed() const {
    return appInfo.isCoderNeed() || appSettings.isCoderNeed() || appPurchase.isCoderNeed();
}

// This must reach each record that isCoderNeed asks, or the parent would go on reporting unsaved
// changes.
void AppData::markSaved() {
    appInfo.markSaved();
    appSettings.markSaved();
    appPurchase.markSaved();
}

void AppData::store(StoredFields& fields) {
    fields.record("a", appInfo);
    fields.record("b", appSettings);
    fields.record("c", appPurchase, !appPurchase.isEmpty());
}

void AppSettings::store(StoredFields& fields) {
    fields.value("a", isBackgroundSoundOn);
    fields.value("b", isEffectSoundOn);
    fields.value("c", isNotificationOn);
    fields.value("d", languageSetting);
}

bool AppPurchase::isAlreadyRewarded(const std::string& transactionID) const {
    return !transactionID.empty() && purchased.contains(transactionID);
}

bool AppPurchase::isAlreadyRewarded(const IAPTransaction* transaction) const {
    return transaction && isAlreadyRewarded(transaction->getTransactionID());
}

void AppPurchase::addPurchased(IAPTransaction* transaction) {
    if (!transaction || transaction->getTransactionID().empty()) return;
    purchased[transaction->getTransactionID()] = transaction;
    markDirty();
}

void AppPurchase::removePurchased(const IAPTransaction* transaction) {
    if (!isAlreadyRewarded(transaction)) return;
    // The check above has proved that the id is present, so find cannot return end, which erase
    // must not be given.
    purchased.erase(purchased.find(transaction->getTransactionID()));
    markDirty();
}

void AppPurchase::store(StoredFields& fields) {
    // Emptied before reading, so that orders already in memory do not mix with the loaded ones.
    if (fields.isReading()) purchased.clear();
    fields.records("a", purchased, !isEmpty(), [](const std::string&) { return make<IAPTransaction>(); });
}

}  // namespace game
