/*
 * Declares the record that follows a purchase from order to reward. It can be built from a product
 * id, a product or a store identifier, and all three end up as an id plus an optional product
 * object. Only the order id, product id, pending flag and quantity go through the coder.
 */
#pragma once

#include <string>

#include "game/platform/IAPProduct.h"
#include "game/platform/TAEvents.h"

namespace game {

/// One purchase of one product.
class IAPTransaction : public VLCoding {
public:
    // Both coder methods use these keys. They must stay distinct, and data saved under a key is
    // found only while that key keeps its text.
    static constexpr const char* kCoderKeyTransactionId = "a";
    static constexpr const char* kCoderKeyProductId = "b";
    static constexpr const char* kCoderKeyIsPending = "c";
    static constexpr const char* kCoderKeyQuantity = "d";

    IAPTransaction() = default;
    IAPTransaction(std::string transactionID, IAPProductID productID);
    IAPTransaction(std::string transactionID, IAPProduct* product);
    IAPTransaction(std::string transactionID, const std::string& productIdentifier);

    /// The store's order id; may be empty.
    const std::string& getTransactionID() const { return transactionID; }
    /// Null for a product that is not configured.
    IAPProduct* getProduct();
    IAPProductCfg* getProductCfg();
    std::string getProductIdentifier();

    int getQuantity() const { return quantity; }
    void setQuantity(int count) { quantity = count; }
    bool isPending() const { return pending; }
    void setIsPending(bool value) { pending = value; }
    TAEventPay* getEventPay() const { return eventPay.get(); }
    void setEventPay(TAEventPay* event) { eventPay = event; }
    /// Whether a screen has shown the player the result.
    bool getHandled() const { return handled; }
    void setHandled(bool value) { handled = value; }

    void encodeWithCoder(VLCoder* coder) override;
    void initWithCoder(VLCoder* coder) override;

private:
    std::string transactionID;
    IAPProductID productID = IAPProductID::None;
    // Filled on demand by getProduct, so read it through that method; it may still be null here.
    RefPtr<IAPProduct> product;
    // Not encoded, and null until setEventPay is called.
    RefPtr<TAEventPay> eventPay;
    int quantity = 1;
    bool pending = false;
    bool handled = false;
};

}  // namespace game
