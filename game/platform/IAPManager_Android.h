#pragma once

#include <string>
#include <vector>

#include "game/platform/IAPTypes.h"

namespace game {

class IAPProduct;

/// The conversation with the host's billing: requests going out, prices and orders coming back. Main thread only.
class IAPManager_Android {
public:
    static void init();
    static void setSystemAlert(IAPSystemAlert alert);
    static void updateAllPrices();
    static void purchaseProduct(IAPProduct* product);
    static void restorePurchasedProducts() {}
    static void showAlertPurchaseSuccess(const std::string& message);

    static void updateAllPricesSuccess(const std::vector<std::string>& identifiers,
                                       const std::vector<std::string>& prices);
    /// Grants the known products of an order that has not been granted before, and answers whether there were any.
    static bool purchaseCompleted(const std::vector<std::string>& identifiers, const std::string& orderID, int quantity,
                                  bool showAlert);
};

}  // namespace game
