#pragma once

#include "game/config/LevelDifficulty.h"

namespace engine {
class Label;
}

namespace game {

/// The fixed styles of the game's texts.
enum class TextEffect {
    None = 0,
    PurpleTitle = 1,
    PurpleText = 2,
    GreenCaption = 3,
    Title = 101,
    Body = 102,
    GreenButton = 103,
    RedButton = 104,
    HardTitle = 105,
    HellTitle = 106,
    HardBody = 107,
    HellBody = 108,
};

/// The styles of a level dialog's title and of its running text.
TextEffect titleEffect(LevelDifficulty difficulty);
TextEffect bodyEffect(LevelDifficulty difficulty);

/// Sets the colour, the outline and the shadow; the last two grow with the font size. An unlisted effect does nothing.
void applyTextEffect(engine::Label* label, TextEffect effect, float fontSize);

}  // namespace game
