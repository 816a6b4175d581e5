#pragma once

#include <array>

namespace game {

/// What the store sells. Coins and packs each come in six ranks, cheapest first.
enum class IAPProductID {
    None = 0,
    Coins1 = 100,
    Coins2,
    Coins3,
    Coins4,
    Coins5,
    Coins6,
    Pack1 = 200,
    Pack2,
    Pack3,
    Pack4,
    Pack5,
    Pack6,
    UnlimitedLives = 300,
    Pig = 400,
};

inline constexpr std::array kCoinProducts{IAPProductID::Coins1, IAPProductID::Coins2, IAPProductID::Coins3,
                                          IAPProductID::Coins4, IAPProductID::Coins5, IAPProductID::Coins6};
inline constexpr std::array kPackProducts{IAPProductID::Pack1, IAPProductID::Pack2, IAPProductID::Pack3,
                                          IAPProductID::Pack4, IAPProductID::Pack5, IAPProductID::Pack6};

constexpr bool isPackProduct(IAPProductID id) { return id >= IAPProductID::Pack1 && id <= IAPProductID::Pack6; }

/// The rank of a pack, counted from 0.
constexpr int packIndex(IAPProductID id) { return static_cast<int>(id) - static_cast<int>(IAPProductID::Pack1); }

enum class IAPErrorCode {
    Unknown = 0,
    UserCancel = 1,
    SystemDisable = 2,
    InvalidProduct = 3,
    ConnectionFailed = 4,
    RestoreFailed = 5,
    ProductRewarded = 6,
    ValidateFailed = 7,
    ValidateCancel = 8,
    ItemAlreadyOwned = 9,
};

/// Which alerts of its own the host shows about purchases. The numbers are the host's.
enum class IAPSystemAlert { Standard = 2 };

}  // namespace game
