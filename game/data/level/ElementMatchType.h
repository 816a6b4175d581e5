#pragma once

#include "game/config/ElementColor.h"

namespace game {

/// What an element matches with. The colours have the values of ElementColor.
enum class ElementMatchType { None = 0, Red = 1, Yellow = 2, Blue = 3, White = 4, Green = 5, Purple = 6, Balloon = 7 };

constexpr ElementMatchType matchTypeOf(ElementColor color) {
    return color < ElementColor::Red ? ElementMatchType::None : static_cast<ElementMatchType>(color);
}

/// The colour that a match type stands for; Unset for None and for balloons.
constexpr ElementColor colorOf(ElementMatchType type) {
    return type == ElementMatchType::Balloon ? ElementColor::Unset : static_cast<ElementColor>(type);
}

}  // namespace game
