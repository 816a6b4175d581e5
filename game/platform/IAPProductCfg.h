#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/BoostID.h"
#include "game/platform/IAPTypes.h"

namespace vantrel2d {
class VLDictionary;
}

namespace game {

/// What a product costs and what one unit of it gives.
class IAPProductCfg : public Ref {
public:
    explicit IAPProductCfg(VLDictionary* dictionary);

    IAPProductID getID() const { return id; }
    /// The name under which the store knows the product.
    const std::string& getProductIdentifier() const { return productIdentifier; }
    const std::string& getProductName() const { return productName; }
    std::string getUmengName() const;
    bool isConsumable() const { return consumable; }
    bool getIsBundle() const { return isBundle; }
    bool getIsPopular() const { return isPopular; }
    bool getIsBestValue() const { return isBestValue; }

    /// The text to show until the store has named its price, such as "$ 1.99".
    const std::string& getDefaultPrice() const { return defaultPrice; }
    /// The number in that text; 0 when there is none.
    float getDefaultPriceWithDollar() const { return dollars; }
    float getPriceInUSD() const { return dollars; }

    int getCoin() const { return coin; }
    int getLife() const { return life; }
    /// In seconds.
    int getUnlimitedLife() const { return unlimitedLife; }
    const std::map<BoostID, int>& getAllProps() const { return props; }
    int getPropNum(BoostID boostID) const;
    int getPropsCount() const { return static_cast<int>(props.size()); }
    /// The worth of all the goods, in coins.
    int getTotalCoinForBundle() const;

private:
    IAPProductID id = IAPProductID::None;
    std::string productIdentifier;
    std::string productName;
    std::string defaultPrice;
    float dollars = 0;
    int coin = 0;
    int life = 0;
    int unlimitedLife = 0;
    std::map<BoostID, int> props;
    bool consumable = true;
    bool isBundle = false;
    bool isPopular = false;
    bool isBestValue = false;
};

}  // namespace game
