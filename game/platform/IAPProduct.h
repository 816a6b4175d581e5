#pragma once

#include <string>

#include "game/platform/IAPProductCfg.h"
#include "vantrel2d/value/VLCoding.h"

namespace game {

/// A product on sale, with the price that the store names for this player.
class IAPProduct : public VLCoding {
public:
    static constexpr const char* kCoderKeyIAPProductId = "a";

    explicit IAPProduct(IAPProductCfg* cfg = nullptr) { setProductCfg(cfg); }

    IAPProductID getID() const { return id; }
    void setID(IAPProductID newID);
    /// Null for an id that is not configured; the texts below are then empty.
    IAPProductCfg* getProductCfg();
    void setProductCfg(IAPProductCfg* cfg);
    std::string getProductIdentifier();
    std::string getProductName();
    float getPriceInUSD();
    bool isConsumable();
    std::string getRewardDescription() const { return {}; }

    /// The text for the button: the store's price, or the configured one until the store has answered.
    std::string getPrice();
    /// Empty until the store has answered.
    const std::string& getLocalizedPrice() const { return localizedPrice; }
    /// Drops zero cents from the end of the text.
    void setLocalizedPrice(std::string text);

    /// The coins that the last purchase took out of the piggy bank.
    int getAddedPigCoin() const { return addedPigCoin; }
    void setAddedPigCoin(int coins) { addedPigCoin = coins; }

    void encodeWithCoder(VLCoder* coder) override;
    void initWithCoder(VLCoder* coder) override;

private:
    IAPProductID id = IAPProductID::None;
    RefPtr<IAPProductCfg> productCfg;
    std::string localizedPrice;
    int addedPigCoin = 0;
};

}  // namespace game
