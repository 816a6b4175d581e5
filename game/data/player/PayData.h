#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/player/StoredRecord.h"
#include "game/platform/IAPTypes.h"

namespace game {

class IAPTransaction;

/// The dearest thing that the player has bought, which decides what the store shows first.
class PayData : public StoredRecord {
public:
    bool isPaid() const;
    void setNewMaxPaid(float dollars);
    void reset() { maxPaidUSDPrice = 0; }

    /// The two packs just above what the player has paid before.
    std::vector<IAPProductID> getStorePackFeatured() const;
    /// The coin products of the same rank as those packs.
    std::vector<IAPProductID> getStoreCoinFeatured() const;

    /// The granted orders that the app file may not know of yet, by id. They are saved in one write with their goods.
    std::map<std::string, RefPtr<IAPTransaction>>& getRecentOrders() { return recentOrders; }

private:
    void store(StoredFields& fields) override;

    float maxPaidUSDPrice = 0;
    std::map<std::string, RefPtr<IAPTransaction>> recentOrders;
};

}  // namespace game
