/*
 * Holds the parts of the event records that need more than a plain setter, chiefly the payment's
 * link to its product.
 */
#include "game/platform/TAEvents.h"

#include "game/platform/IAPProduct.h"

namespace game {

void TAEventLevel::playOnDisplay(bool free) {
    ++offersShown;
    if (free) ++freeOffersShown;
}

// Id and unit price are copied here; the event keeps no pointer to the product.
TAEventPay::TAEventPay(IAPProduct* product, TAPayScene payScene)
    : productID(product ? product->getID() : IAPProductID::None),
      priceInUSD(product ? product->getPriceInUSD() : 0),
      payScene(payScene) {}

void TAEventPay::setLevel(TALevelType type, int id) {
    levelType = type;
    levelID = id;
}

// Null matches nothing, not even an event made without a product.
bool TAEventPay::isSameProduct(const IAPProduct* product) const { return product && product->getID() == productID; }

}  // namespace game
