#include "game/platform/IAPManager_Android.h"

#include <algorithm>

#include "engine/bridge/Bridge.h"
#include "engine/core/Log.h"
#include "game/data/player/AppPurchase.h"
#include "game/data/player/DataManager.h"
#include "game/platform/IAPCallback.h"
#include "game/platform/IAPManager.h"

namespace game {

namespace {

constexpr const char* kBillingClass = "IAP/IAPManager";

IAPManager& manager() { return *IAPManager::sharedInstance(); }

/// One record, under the order's own id, guards all its products against a second delivery.
void recordOrder(const std::string& orderID, IAPProduct* product, int quantity) {
    auto* record = make<IAPTransaction>(orderID, product);
    record->setQuantity(quantity);
    DataManager::sharedAppPurchase()->addPurchased(record);
    // Should the goods have failed to reach the disk, the store must be able to deliver them again after a crash.
    if (!DataManager::sharedInstance()->isUserDataUnsaved()) DataManager::saveAppData();
}

}  // namespace

void IAPManager_Android::init() { callJava(kBillingClass, "staticInit", "()V"); }

void IAPManager_Android::setSystemAlert(IAPSystemAlert alert) {
    callJava(kBillingClass, "staticSetSystemAlert", "(I)V", static_cast<int>(alert));
}

void IAPManager_Android::showAlertPurchaseSuccess(const std::string& message) {
    callJava(kBillingClass, "staticShowAlertPurchaseSuccess", "(Ljava/lang/String;)V", message);
}

void IAPManager_Android::updateAllPrices() {
    std::vector<std::string> identifiers;
    for (const IAPProductCfg* cfg : manager().getAllProductCfgs()) identifiers.push_back(cfg->getProductIdentifier());
    if (!tryCallJava(kBillingClass, "staticUpdateAllPrices", "([Ljava/lang/String;)V", identifiers)) {
        IAPCallback::updateAllPricesFailed();
    }
}

void IAPManager_Android::updateAllPricesSuccess(const std::vector<std::string>& identifiers,
                                                const std::vector<std::string>& prices) {
    for (std::size_t i = 0; i < std::min(identifiers.size(), prices.size()); ++i) {
        IAPProduct* product = manager().getProduct(identifiers[i]);
        if (product && !prices[i].empty()) product->setLocalizedPrice(prices[i]);
    }
    IAPCallback::updateAllPricesCompleted();
}

void IAPManager_Android::purchaseProduct(IAPProduct* product) {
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
    if (DataManager::sharedAppPurchase()->isAlreadyRewarded(orderID)) {
        IAPCallback::purchaseFailed(manager().getProduct(identifiers.front()), IAPErrorCode::ProductRewarded);
        return false;
    }

    IAPProduct* firstGranted = nullptr;
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        auto* transaction = make<IAPTransaction>(i == 0 ? orderID : orderID + "-" + std::to_string(i), identifiers[i]);
        transaction->setQuantity(quantity);
        if (!IAPCallback::purchaseCompleted(transaction)) {
            logLine("The store delivered an unknown product: " + identifiers[i]);
        } else if (!firstGranted) {
            firstGranted = transaction->getProduct();
        }
    }
    if (!firstGranted) return false;

    recordOrder(orderID, firstGranted, quantity);
    if (showAlert) showAlertPurchaseSuccess(firstGranted->getRewardDescription());
    return true;
}

}  // namespace game
