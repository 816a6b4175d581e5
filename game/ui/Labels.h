#pragma once

#include <optional>
#include <string>

#include "game/ui/AutoLocalizeLabel.h"

namespace game {

/// All that a layout says about a text, in points. Name the fields that matter, in this order:
///
///     localizedLabel("ExitAlert-text", {.size = px(84), .effect = TextEffect::Body, .fitWidth = px(1200)})
struct TextLook {
    struct Outline {
        Color color = kTransparent;
        float width = 0;
    };
    struct Shadow {
        Color color = kTransparent;
        Vec2 offset{};
    };

    LanguageFitNumber size{};
    TextEffect effect = TextEffect::None;
    /// These three are applied over the effect.
    std::optional<Color> color{};
    std::optional<Outline> outline{};
    std::optional<Shadow> shadow{};
    /// Of the lines among themselves.
    HAlign align = HAlign::Center;
    LanguageFitNumber lineSpacing{};
    LanguageFitNumber letterSpacing{};
    /// A wider text is scaled down to this.
    float fitWidth = 0;
    /// The text wraps at this width, and its font shrinks until it is no taller.
    Size fitBox{};
};

/// The text of a key, which follows the language.
AutoLocalizeLabel* localizedLabel(const std::string& key, const TextLook& look);
/// A text that the caller has put together, in the language's font.
AutoLocalizeLabel* plainLabel(const std::string& text, const TextLook& look);
/// A count, a price or a clock: in the display font whatever the language.
LabelExt* numberLabel(const std::string& text, const TextLook& look);
inline LabelExt* numberLabel(int number, const TextLook& look) { return numberLabel(std::to_string(number), look); }

}  // namespace game
