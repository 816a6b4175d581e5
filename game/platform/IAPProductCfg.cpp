/*
 * Reads one product's settings from a dictionary into plain fields, then answers questions about
 * price, contents and worth from them. The constructor alone fills the fields. The methods below
 * it change nothing and pick their case by product id and by the bundle flag.
 */
#include "game/platform/IAPProductCfg.h"

#include <array>

#include "game/config/Cfg.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLString.h"

namespace game {

namespace {

/// The currency sign and the blank that stand before the number of a default price.
constexpr std::size_t kPricePrefix = 2;

// Indexed by packIndex, so it needs one entry for each id from Pack1 to Pack6.
constexpr std::array kPackWorth{3100, 9800, 103133, 49067, 22533, 240133};
constexpr int kUnlimitedLivesWorth = 2000;

}  // namespace

IAPProductCfg::IAPProductCfg(VLDictionary* dictionary) {
    // Without a dictionary the field defaults stand: id None, consumable, and a price of 0.
    if (!dictionary) return;
    id = dictionary->tryToGetEnum<IAPProductID>("id");
    productIdentifier = dictionary->tryToGetText("ProductID");
    productName = dictionary->tryToGetText("Name");
    consumable = dictionary->tryToGetBoolValue("IsConsumable", true);
    defaultPrice = dictionary->tryToGetText("DefaultPrice");
    // The number starts after the prefix, so "$ 1.99" yields 1.99. A text of two characters or
    // fewer has no number and leaves dollars at 0.
    if (defaultPrice.size() > kPricePrefix) dollars = VLString::floatValue(defaultPrice.substr(kPricePrefix));
    coin = dictionary->tryToGetIntValue("Coin");
    life = dictionary->tryToGetIntValue("Life");
    unlimitedLife = dictionary->tryToGetIntValue("UnlimitedLife");
    isBundle = dictionary->tryToGetBoolValue("IsBundle");
    isPopular = dictionary->tryToGetBoolValue("IsPopular");
    isBestValue = dictionary->tryToGetBoolValue("IsBestValue");
    if (const VLDictionary* boosters = dictionary->tryToGetDictionaryValue("Props")) {
        for (const auto& [key, count] : *boosters) {
            // The keys are booster ids written as text. If two keys turn into the same id,
            // try_emplace keeps the count that came first.
            props.try_emplace(static_cast<BoostID>(VLString::intValue(key)), boosters->tryToGetIntValue(key));
        }
    }
}

int IAPProductCfg::getPropNum(BoostID boostID) const { return valueOrEmpty(props, boostID); }

int IAPProductCfg::getTotalCoinForBundle() const {
    // The range check keeps the index within 0 to 5. Pack2 is 201, so its index is 1 and its worth
    // 9800.
    if (isBundle && isPackProduct(id)) return kPackWorth[packIndex(id)];
    return id == IAPProductID::UnlimitedLives ? kUnlimitedLivesWorth : coin;
}

std::string IAPProductCfg::getUmengName() const {
    if (id == IAPProductID::Pig) return "Pig";
    if (id == IAPProductID::UnlimitedLives) return "UnlimitedLives_2hr";
    if (isBundle) return "Pack" + std::to_string(packIndex(id) + 1);
    // Counts from 1: Coins3 is 102, and 102 - 100 + 1 gives "Coins3".
    return "Coins" + std::to_string(static_cast<int>(id) - static_cast<int>(IAPProductID::Coins1) + 1);
}

}  // namespace game
