#pragma once

#include <vector>

#include "vantrel2d/service/VLLanguageManager.h"

namespace game {

/// The languages that the game offers.
inline std::vector<vantrel2d::VLLanguageType> gameLanguages() {
    using enum vantrel2d::VLLanguageType;
    return {English, SimpleChinese, TraditionalChinese, Russian, Spanish,   Portuguese, German, French,
            Arabic,  Italian,       Japanese,           Thai,    Indonesian};
}

}  // namespace game
