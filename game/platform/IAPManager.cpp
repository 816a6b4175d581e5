/*
 * Holds the store's products and passes price updates and purchases on to IAPManager_Android. The
 * configuration is read into two lists, which own the objects, and two maps of plain pointers into
 * them for lookups by identifier. The tables are filled on the main thread, whose own lookups
 * therefore need no lock; the mutex is for `isConsumableProduct`, which other threads may call.
 */
#include "game/platform/IAPManager.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/config/DataConfig.h"
#include "game/platform/IAPManager_Android.h"

namespace game {

namespace {

/// Keeps `singleton` from calling the manager's `init`: billing starts when the start-up sequence says so.
struct ManagerHolder {
    IAPManager manager;
};

template <class T>
T* findByID(const std::vector<RefPtr<T>>& list, IAPProductID id) {
    const auto found = std::ranges::find_if(list, [id](const T* entry) { return entry->getID() == id; });
    return found == list.end() ? nullptr : found->get();
}

}  // namespace

IAPManager* IAPManager::sharedInstance() { return &singleton<ManagerHolder>().manager; }

void IAPManager::init() {
    // Loaded before billing starts, because the host may then ask which products are consumable,
    // and an empty table answers yes to everything.
    loadAllProducts();
    IAPManager_Android::init();
}

void IAPManager::loadAllProducts() {
    if (loaded) return;
    const auto& configured = DataConfig::shareInstance()->getAllIAPProductCfgArray();
    const std::lock_guard lock(loadMutex);
    for (IAPProductCfg* cfg : configured) {
        productCfgs.emplace_back(cfg);
        productCfgsByIdentifier[cfg->getProductIdentifier()] = cfg;
        // The list keeps the product alive and the map only points to it. If two entries share an
        // identifier, the map keeps the later one, while a search by id finds the first match in
        // the list.
        productsByIdentifier[cfg->getProductIdentifier()] = products.emplace_back(make<IAPProduct>(cfg));
    }
    // An order that arrives before the configuration has been read must not leave the store empty for the whole run.
    loaded = !products.empty();
}

const std::vector<RefPtr<IAPProductCfg>>& IAPManager::getAllProductCfgs() {
    loadAllProducts();
    return productCfgs;
}

const std::vector<RefPtr<IAPProduct>>& IAPManager::getAllProducts() {
    loadAllProducts();
    return products;
}

IAPProductCfg* IAPManager::getProductCfg(IAPProductID id) { return findByID(getAllProductCfgs(), id); }
IAPProduct* IAPManager::getProduct(IAPProductID id) { return findByID(getAllProducts(), id); }

IAPProductCfg* IAPManager::getProductCfg(const std::string& identifier) {
    loadAllProducts();
    return valueOrEmpty(productCfgsByIdentifier, identifier);
}

IAPProduct* IAPManager::getProduct(const std::string& identifier) {
    loadAllProducts();
    return valueOrEmpty(productsByIdentifier, identifier);
}

bool IAPManager::isConsumableProduct(const std::string& identifier) const {
    const std::lock_guard lock(loadMutex);
    const IAPProductCfg* cfg = valueOrEmpty(productCfgsByIdentifier, identifier);
    return !cfg || cfg->isConsumable();
}

IAPProductID IAPManager::getCoinIDMatchedPackID(IAPProductID packID) {
    // The check must come first, since `packIndex` is used directly as a position in the array.
    return isPackProduct(packID) ? kCoinProducts[packIndex(packID)] : IAPProductID::None;
}

void IAPManager::updateAllPrices() {
    if (updatingPrices) return;
    // Set before the request goes out, because a request that cannot be made fails immediately and
    // clears the flag within this same call.
    updatingPrices = true;
    IAPManager_Android::updateAllPrices();
}

void IAPManager::purchaseProduct(IAPProduct* product, TAEventPay* payEvent) {
    // Kept until the next purchase replaces it, so that IAPCallback can match it when the outcome
    // arrives. Passing null drops the event of an earlier purchase.
    eventPay = payEvent;
    IAPManager_Android::purchaseProduct(product);
}

void IAPManager::setSystemAlert(IAPSystemAlert alert) { IAPManager_Android::setSystemAlert(alert); }

}  // namespace game
