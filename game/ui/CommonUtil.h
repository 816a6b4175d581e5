#pragma once

#include <string>

namespace game {

/// Numbers as the player reads them.
class CommonUtil {
public:
    CommonUtil() = delete;

    /// "1 234 567"
    static std::string getCoinNumString(int coins);
};

}  // namespace game
