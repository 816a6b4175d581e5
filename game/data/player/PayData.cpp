/*
 * Picks two packs for the store from the highest price paid so far, and derives the coin products
 * from the same two packs, so both lists agree in rank and order.
 */
#include "game/data/player/PayData.h"

#include <algorithm>

#include "game/data/player/StoredFields.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPTransaction.h"

namespace game {

bool PayData::isPaid() const { return maxPaidUSDPrice > 0 && !VLNumber::isFloatEqual(maxPaidUSDPrice, 0); }

// Keeps the larger price, so a cheap purchase after a dear one changes nothing.
void PayData::setNewMaxPaid(float dollars) { maxPaidUSDPrice = std::max(maxPaidUSDPrice, dollars); }

std::vector<IAPProductID> PayData::getStorePackFeatured() const {
    if (!isPaid()) return {IAPProductID::Pack1, IAPProductID::Pack2};

    std::vector<IAPProductID> featured;
    for (const IAPProductID pack : kPackProducts) {
        const IAPProductCfg* cfg = IAPManager::sharedInstance()->getProductCfg(pack);
        // The price is compared only until the first pick; the next configured pack then follows
        // whatever it costs. With packs at 5, 10, 20 and 50 dollars and 10 paid, the picks are 20
        // and 50.
        if (!cfg || (featured.empty() && cfg->getDefaultPriceWithDollar() <= maxPaidUSDPrice)) continue;
        featured.push_back(pack);
        if (featured.size() == 2) return featured;
    }
    // Reached with one pick as well as with none; a single pick is dropped for this fixed pair.
    return {IAPProductID::Pack5, IAPProductID::Pack6};
}

std::vector<IAPProductID> PayData::getStoreCoinFeatured() const {
    std::vector<IAPProductID> featured = getStorePackFeatured();
    std::ranges::transform(featured, featured.begin(), IAPManager::getCoinIDMatchedPackID);
    return featured;
}

void PayData::store(StoredFields& fields) {
    fields.value("a", maxPaidUSDPrice, !VLNumber::isFloatEqual(maxPaidUSDPrice, 0));
    fields.records("b", recentOrders, !recentOrders.empty(), [](const std::string&) { return make<IAPTransaction>(); });
}

}  // namespace game
