/*
 * Sends billing requests to static Java methods and takes in the prices and orders that come back.
 * Prices are written to the manager's products before IAPCallback announces them. An order is
 * checked for repetition, turned into transactions for its known products, recorded, and then
 * granted through IAPCallback. The order of those steps matters: the check relies on the record,
 * and the record has to exist when the goods are saved.
 */
#include "game/platform/IAPManager_Android.h"

#include <algorithm>

#include "engine/bridge/Bridge.h"
#include "engine/core/Log.h"
#include "game/data/player/AppPurchase.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PayData.h"
#include "game/data/player/UserData.h"
#include "game/platform/IAPCallback.h"
#include "game/platform/IAPManager.h"

namespace game {

namespace {

constexpr const char* kBillingClass = "IAP/IAPManager";

IAPManager& manager() { return *IAPManager::sharedInstance(); }

/// One transaction for each product of the order that is on sale.
std::vector<RefPtr<IAPTransaction>> transactionsOf(const std::vector<std::string>& identifiers,
                                                   const std::string& orderID, int quantity) {
    std::vector<RefPtr<IAPTransaction>> known;
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        // The first product keeps the order's id and the others get their position added: "A7"
        // with three products gives "A7", "A7-1" and "A7-2". Positions count unknown products too,
        // so if the second is unknown, "A7" and "A7-2" remain.
        auto* transaction = make<IAPTransaction>(i == 0 ? orderID : orderID + "-" + std::to_string(i), identifiers[i]);
        transaction->setQuantity(quantity);
        if (transaction->getProduct()) {
            known.emplace_back(transaction);
        } else {
            logLine("The store delivered an unknown product: " + identifiers[i]);
        }
    }
    return known;
}

/// One record, under the order's own id, guards all its products against a second delivery.
void recordOrder(const std::string& orderID, IAPProduct* product, int quantity) {
    // Orders without an id would all share one entry in the recent orders, so they are not
    // recorded.
    if (orderID.empty()) return;
    auto* record = make<IAPTransaction>(orderID, product);
    record->setQuantity(quantity);
    DataManager::sharedAppPurchase()->addPurchased(record);
    DataManager::currentUser()->getPayData()->getRecentOrders()[orderID] = record;
}

}  // namespace

void IAPManager_Android::init() { callJava(kBillingClass, "staticInit", "()V"); }

void IAPManager_Android::setSystemAlert(IAPSystemAlert alert) {
    // The text in brackets is the JNI signature and must match the Java method exactly; "(I)V"
    // takes one int, hence the cast.
    callJava(kBillingClass, "staticSetSystemAlert", "(I)V", static_cast<int>(alert));
}

void IAPManager_Android::showAlertPurchaseSuccess(const std::string& message) {
    callJava(kBillingClass, "staticShowAlertPurchaseSuccess", "(Ljava/lang/String;)V", message);
}

void IAPManager_Android::updateAllPrices() {
    std::vector<std::string> identifiers;
    for (const IAPProductCfg* cfg : manager().getAllProductCfgs()) identifiers.push_back(cfg->getProductIdentifier());
    // If Java cannot be reached, no answer will ever come. Failing here clears the manager's
    // updating flag, which would otherwise block every later update.
    if (!tryCallJava(kBillingClass, "staticUpdateAllPrices", "([Ljava/lang/String;)V", identifiers)) {
        IAPCallback::updateAllPricesFailed();
    }
}

void IAPManager_Android::updateAllPricesSuccess(const std::vector<std::string>& identifiers,
                                                const std::vector<std::string>& prices) {
    // Names and prices belong together by position, so the shorter list sets the limit: with three
    // identifiers and two prices, the third product keeps what it had. An empty price likewise
    // leaves the earlier one in place.
    for (std::size_t i = 0; i < std::min(identifiers.size(), prices.size()); ++i) {
        IAPProduct* product = manager().getProduct(identifiers[i]);
        if (product && !prices[i].empty()) product->setLocalizedPrice(prices[i]);
    }
    IAPCallback::updateAllPricesCompleted();
}

void IAPManager_Android::purchaseProduct(IAPProduct* product) {
    // Null is tested first because the identifier is read through the pointer. The identifier is
    // empty when the product has no configuration, and such a product is not sent to the store.
    if (!product || product->getProductIdentifier().empty()) {
        IAPCallback::purchaseFailed(product, IAPErrorCode::InvalidProduct);
    } else if (!tryCallJava(kBillingClass, "staticPurchaseProduct", "(Ljava/lang/String;Z)V",
                            product->getProductIdentifier(), product->isConsumable())) {
        IAPCallback::purchaseFailed(product, IAPErrorCode::Unknown);
    }
}

bool IAPManager_Android::purchaseCompleted(const std::vector<std::string>& identifiers, const std::string& orderID,
                                           int quantity, bool showAlert) {
    if (identifiers.empty()) return false;
    // Asked with the order's own id, the one `recordOrder` stores, and not with the numbered ids
    // of the single transactions.
    if (DataManager::sharedAppPurchase()->isAlreadyRewarded(orderID)) {
        IAPCallback::purchaseFailed(manager().getProduct(identifiers.front()), IAPErrorCode::ProductRewarded);
        return false;
    }

    const auto transactions = transactionsOf(identifiers, orderID, quantity);
    // Nothing is recorded for an order whose products are all unknown, so a later delivery of it
    // can still be granted. It also ensures that `front` below has an element.
    if (transactions.empty()) return false;

    // Recorded first, so that the save of the goods takes the order along.
    IAPProduct* firstGranted = transactions.front()->getProduct();
    recordOrder(orderID, firstGranted, quantity);
    IAPCallback::orderCompleted(transactions);
    // The player's data has already been saved inside `orderCompleted`; the app's data follows
    // here, before the alert is shown.
    DataManager::saveAppData();
    if (showAlert) showAlertPurchaseSuccess(firstGranted->getRewardDescription());
    return true;
}

}  // namespace game
