/*
 * Looks a text effect up in a constant table and puts its colour, outline and shadow on a label. A
 * row's lengths belong to a reference font size, so they are scaled by the ratio of the requested
 * size to that one. The two difficulty functions pick the row for a dialog's title and for its
 * running text.
 */
#include "game/ui/TextEffect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/Label.h"
#include "game/ui/Layout.h"

namespace game {
namespace {

/// Lengths are those of a font of `forSize`, all in layout units.
struct Style {
    TextEffect effect;
    Color color;
    // May stay zero only in a row with neither outline nor shadow, since both calculations divide
    // by it.
    float forSize = 0;
    Color outline = kTransparent;
    float outlineWidth = 0;
    Color shadow = kTransparent;
    Vec2 shadowOffset{};
};

constexpr float kThinnestOutline = 4;

constexpr std::array kStyles{
    Style{TextEffect::PurpleTitle, kWhite, 130, Color::hex(0x9622CF), 6, Color::hex(0x8402DF), {4, -8}},
    Style{TextEffect::PurpleText, Color::hex(0xB859FF), 80, kTransparent, 0, kWhite.withAlpha(0x84), {2.5f, -4}},
    Style{
        TextEffect::GreenCaption, kWhite, 130, Color::hex(0x409900), 6, Color::hex(0x2A7600).withAlpha(0xD8), {0, -8}},
    Style{TextEffect::Title, Color::hex(0xFEF6D7), 118, Color::hex(0x175BD7), 7},
    Style{TextEffect::Body, Color::hex(0xA74665)},
    Style{TextEffect::GreenButton, kWhite, 118, Color::hex(0x019B04), 6},
    Style{TextEffect::RedButton, kWhite, 118, Color::hex(0xA40C1E), 6},
    Style{TextEffect::HardTitle, Color::hex(0xFBF03D), 118, Color::hex(0x6411AB), 7},
    Style{TextEffect::HellTitle, Color::hex(0xFBF03D), 118, Color::hex(0x720435), 7},
    Style{TextEffect::HardBody, Color::hex(0x8831BF)},
    Style{TextEffect::HellBody, Color::hex(0xBC2048)},
};

}  // namespace

TextEffect titleEffect(LevelDifficulty difficulty) {
    if (difficulty == LevelDifficulty::Hard) return TextEffect::HardTitle;
    return difficulty == LevelDifficulty::Hell ? TextEffect::HellTitle : TextEffect::Title;
}

TextEffect bodyEffect(LevelDifficulty difficulty) {
    if (difficulty == LevelDifficulty::Hard) return TextEffect::HardBody;
    return difficulty == LevelDifficulty::Hell ? TextEffect::HellBody : TextEffect::Body;
}

void applyTextEffect(Label* label, TextEffect effect, float fontSize) {
    const auto style = std::ranges::find(kStyles, effect, &Style::effect);
    if (style == kStyles.end()) return;
    label->setTextColor(style->color);
    if (style->outlineWidth > 0) {
        // Title at size 59 gives 7 * 59 / 118 = 3.5. The floor is applied first and the fraction
        // is cut off afterwards.
        const float width = std::max(px(kThinnestOutline), style->outlineWidth * fontSize / style->forSize);
        label->setOutline(style->outline, std::trunc(width));
    }
    // PurpleTitle at size 65 halves {4, -8} to {2, -4}. Unlike the outline, the offset has no
    // minimum and keeps its fractions.
    if (style->shadow.a > 0) label->setShadow(style->shadow, style->shadowOffset * (fontSize / style->forSize));
}

}  // namespace game
