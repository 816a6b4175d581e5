/*
 * Turns a TextLook into a finished label. Texts in the language's font hand their styling to
 * AutoLocalizeLabel as a function, while a number label is styled here directly.
 */
#include "game/ui/Labels.h"

namespace game {
namespace {

void applyLook(LabelExt* label, const TextLook& look) {
    applyTextEffect(label, look.effect, look.size.floatValue());
    if (look.color) label->setTextColor(*look.color);
    if (look.outline) label->setOutline(look.outline->color, look.outline->width);
    if (look.shadow) label->setShadow(look.shadow->color, look.shadow->offset);
    label->setAlignment(look.align);
    label->setLineKerning(look.lineSpacing.floatValue());
    label->setLetterKerning(look.letterSpacing.floatValue());
    // The fits come after the spacings, which change the measured text. A box without a height
    // sets the width limit too, so fitWidth wins if both are given.
    label->setPerfectDimension(look.fitBox);
    if (look.fitWidth > 0) label->setPerfectWidth(look.fitWidth);
}

AutoLocalizeLabel::Styling stylingOf(const TextLook& look) {
    // The look is copied, since callers often pass a temporary that is gone when the function runs
    // later.
    return [look](AutoLocalizeLabel* label) { applyLook(label, look); };
}

}  // namespace

AutoLocalizeLabel* localizedLabel(const std::string& key, const TextLook& look) {
    return AutoLocalizeLabel::createWithLocalizationTTF(key, look.size, stylingOf(look));
}

AutoLocalizeLabel* plainLabel(const std::string& text, const TextLook& look) {
    return AutoLocalizeLabel::createWithStringTTF(text, look.size, stylingOf(look));
}

LabelExt* numberLabel(const std::string& text, const TextLook& look) {
    auto* label = make<LabelExt>(text, kDisplayFont, look.size.floatValue());
    if (label) applyLook(label, look);
    return label;
}

}  // namespace game
