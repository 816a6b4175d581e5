/*
 * Represents a product by its id and fetches the matching configuration from IAPManager when it is
 * first needed. The id and the cached configuration must always belong together, so each method
 * that changes one also sets or drops the other.
 */
#include "game/platform/IAPProduct.h"

#include <utility>

#include "game/platform/IAPManager.h"
#include "vantrel2d/value/VLCoder.h"

namespace game {

void IAPProduct::setID(IAPProductID newID) {
    if (newID != id) productCfg.reset();
    id = newID;
}

IAPProductCfg* IAPProduct::getProductCfg() {
    // A failed lookup leaves the pointer null, so it is tried again on the next call.
    if (!productCfg && id != IAPProductID::None) productCfg = IAPManager::sharedInstance()->getProductCfg(id);
    return productCfg;
}

void IAPProduct::setProductCfg(IAPProductCfg* cfg) {
    productCfg = cfg;
    id = cfg ? cfg->getID() : IAPProductID::None;
}

// The call to `getProductCfg` also fills `productCfg`, which is why the field can be used right
// after it.
std::string IAPProduct::getProductIdentifier() { return getProductCfg() ? productCfg->getProductIdentifier() : ""; }
std::string IAPProduct::getProductName() { return getProductCfg() ? productCfg->getProductName() : ""; }
float IAPProduct::getPriceInUSD() { return getProductCfg() ? productCfg->getPriceInUSD() : 0; }
bool IAPProduct::isConsumable() { return !getProductCfg() || productCfg->isConsumable(); }

std::string IAPProduct::getPrice() {
    return localizedPrice.empty() && getProductCfg() ? productCfg->getDefaultPrice() : localizedPrice;
}

void IAPProduct::setLocalizedPrice(std::string text) {
    // Only cents at the very end are cut: "$5.00" becomes "$5" and "5,00" becomes "5", while
    // "$4.99" stays.
    const std::string_view zeroCents = text.find(".00") != std::string::npos ? ".00" : ",00";
    if (text.ends_with(zeroCents)) text.resize(text.size() - zeroCents.size());
    localizedPrice = std::move(text);
}

void IAPProduct::encodeWithCoder(VLCoder* coder) { coder->encode(kCoderKeyIAPProductId, id); }

void IAPProduct::initWithCoder(VLCoder* coder) {
    // Decoding writes the id directly, past `setID`, so the old configuration has to be dropped
    // first.
    setProductCfg(nullptr);
    coder->decode(kCoderKeyIAPProductId, id);
}

}  // namespace game
