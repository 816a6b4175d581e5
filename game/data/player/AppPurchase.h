#pragma once

#include <map>
#include <string>

#include "game/data/player/StoredRecord.h"

namespace game {

class IAPTransaction;

/// The orders whose goods have been given, so that a store that delivers twice pays once.
class AppPurchase : public TrackedRecord {
public:
    bool isEmpty() const { return purchased.empty(); }
    bool isOnlyOnePurchase() const { return purchased.size() == 1; }
    bool isAlreadyRewarded(const std::string& transactionID) const;
    bool isAlreadyRewarded(const IAPTransaction* transaction) const;
    /// Ignores a transaction without an id.
    void addPurchased(IAPTransaction* transaction);
    void removePurchased(const IAPTransaction* transaction);

private:
    void store(StoredFields& fields) override;

    std::map<std::string, RefPtr<IAPTransaction>> purchased;
};

}  // namespace game
