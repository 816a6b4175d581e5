#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/platform/IAPProduct.h"
#include "game/platform/PlatformEvents.h"
#include "game/platform/TAEvents.h"

namespace game {

/// Knows the products on sale, and starts price updates and purchases. The outcomes arrive as events.
class IAPManager : public Ref {
public:
    static IAPManager* sharedInstance();

    /// Loads the products and starts the host's billing.
    void init();
    /// Reads the configuration, once. Every lookup does so first.
    void loadAllProducts();

    /// The lookups give null for a product that is not configured.
    IAPProductCfg* getProductCfg(IAPProductID id);
    IAPProductCfg* getProductCfg(const std::string& identifier);
    const std::vector<RefPtr<IAPProductCfg>>& getAllProductCfgs();
    IAPProduct* getProduct(IAPProductID id);
    IAPProduct* getProduct(const std::string& identifier);
    const std::vector<RefPtr<IAPProduct>>& getAllProducts();
    /// True unless a loaded product says otherwise. This alone may be called from any thread.
    bool isConsumableProduct(const std::string& identifier) const;
    /// The coin product of the same rank as a pack; none for any other id.
    static IAPProductID getCoinIDMatchedPackID(IAPProductID packID);

    /// Does nothing while an update is running.
    void updateAllPrices();
    bool isUpdatingPrices() const { return updatingPrices; }
    void setIsUpdatingPrices(bool value) { updatingPrices = value; }
    bool isPricesUpdated() const { return pricesUpdated; }
    void setDidUpdatePrices() { pricesUpdated = true; }

    /// `payEvent` is reported if the purchase completes; it may be null.
    void purchaseProduct(IAPProduct* product, TAEventPay* payEvent);
    TAEventPay* getEventPay() const { return eventPay.get(); }
    /// On this platform the store delivers unfinished purchases unasked.
    void restorePurchasedProducts() {}
    void setSystemAlert(IAPSystemAlert alert);

private:
    std::vector<RefPtr<IAPProductCfg>> productCfgs;
    std::vector<RefPtr<IAPProduct>> products;
    std::map<std::string, IAPProductCfg*> productCfgsByIdentifier;
    std::map<std::string, IAPProduct*> productsByIdentifier;
    mutable std::mutex loadMutex;  ///< Keeps other threads from the tables while they are filled.
    RefPtr<TAEventPay> eventPay;
    bool loaded = false;
    bool updatingPrices = false;
    bool pricesUpdated = false;
};

}  // namespace game
