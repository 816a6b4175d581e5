#pragma once

#include <string>

#include "game/ui/AutoLocalizeLabel.h"

namespace game {

/// The underlined text of a key, as the face of a link. It keeps the language in which it was made.
inline LabelExt* linkLabel(const std::string& key, float fontSize, Color color) {
    LabelExt* label = LabelExt::createWithLocalizationTTF(uiText(key), fontSize);
    label->setTextColor(color);
    label->setUnderlined(true);
    return label;
}

}  // namespace game
