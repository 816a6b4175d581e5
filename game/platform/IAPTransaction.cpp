/*
 * Ties a store order to a product and saves the pair through a coder. The product id is what gets
 * stored; the product object is looked up from it in IAPManager when first asked for, and then
 * kept.
 */
#include "game/platform/IAPTransaction.h"

#include <utility>

#include "game/platform/IAPManager.h"
#include "vantrel2d/value/VLCoder.h"

namespace game {

IAPTransaction::IAPTransaction(std::string transactionID, IAPProductID productID)
    : transactionID(std::move(transactionID)), productID(productID) {}

// The initializers read the parameter, not the member of the same name. A null product gives the
// id None.
IAPTransaction::IAPTransaction(std::string transactionID, IAPProduct* product)
    : transactionID(std::move(transactionID)),
      productID(product ? product->getID() : IAPProductID::None),
      product(product) {}

IAPTransaction::IAPTransaction(std::string transactionID, const std::string& productIdentifier)
    : IAPTransaction(std::move(transactionID), IAPManager::sharedInstance()->getProduct(productIdentifier)) {}

IAPProduct* IAPTransaction::getProduct() {
    // A failed lookup is not remembered, so the next call asks the manager again. None is not
    // looked up at all.
    if (!product && productID != IAPProductID::None) product = IAPManager::sharedInstance()->getProduct(productID);
    return product;
}

// The call to getProduct fills the member, which is why product can be used directly after it.
IAPProductCfg* IAPTransaction::getProductCfg() { return getProduct() ? product->getProductCfg() : nullptr; }
std::string IAPTransaction::getProductIdentifier() { return getProduct() ? product->getProductIdentifier() : ""; }

void IAPTransaction::encodeWithCoder(VLCoder* coder) {
    if (!transactionID.empty()) coder->encode(kCoderKeyTransactionId, transactionID);
    coder->encode(kCoderKeyProductId, productID);
    // The pending flag and the quantity are written only when they differ from their defaults,
    // false and 1.
    if (pending) coder->encode(kCoderKeyIsPending, pending);
    if (quantity != 1) coder->encode(kCoderKeyQuantity, quantity);
}

void IAPTransaction::initWithCoder(VLCoder* coder) {
    coder->decode(kCoderKeyTransactionId, transactionID);
    coder->decode(kCoderKeyProductId, productID);
    coder->decode(kCoderKeyIsPending, pending);
    coder->decode(kCoderKeyQuantity, quantity);
    // The kept product may belong to the id held before decoding. Dropping it makes getProduct
    // look up the new one.
    product.reset();
}

}  // namespace game
