#pragma once

#include <vector>

#include "game/data/player/StoredRecord.h"
#include "game/platform/IAPTypes.h"

namespace game {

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

private:
    void store(StoredFields& fields) override;

    float maxPaidUSDPrice = 0;
};

}  // namespace game
