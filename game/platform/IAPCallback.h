#pragma once

#include <string>
#include <vector>

#include "game/platform/IAPTransaction.h"

namespace game {

/// Acts on the outcomes of billing and posts their events. Main thread only: see HostCalls.h.
class IAPCallback {
public:
    static void updateAllPricesCompleted();
    static void updateAllPricesFailed();
    /// Grants the goods, saves the player and reports the payment. False, with nothing done, for an unknown product.
    static bool purchaseCompleted(IAPTransaction* transaction);
    /// The same for the products of one order, which must all be known. Their goods are saved in one write.
    static void orderCompleted(const std::vector<RefPtr<IAPTransaction>>& transactions);
    static void purchaseFailed(IAPProduct* product, IAPErrorCode code);
    static void purchaseDeferred(IAPProduct* product);
    static void restorePurchaseCompleted(const std::vector<RefPtr<IAPTransaction>>& transactions);
    static void restorePurchaseFailed(IAPErrorCode code);
    static std::string errorCodeName(IAPErrorCode code);
};

}  // namespace game
