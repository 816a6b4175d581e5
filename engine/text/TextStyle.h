#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

/// What decides where the letters of a text go. Lengths are points.
struct TextFormat {
    float fontSize = 12;
    /// Lines wrap at the width and are aligned in the box. A side of 0 is as long as the text.
    Size dimensions;
    /// Where lines wrap when the box has no width, without making the text that wide; 0 for nowhere.
    float maxLineWidth = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Added between letters and between lines; both may be negative.
    float letterSpacing = 0;
    float lineSpacing = 0;
    /// Lines may break between any two letters, and not only where the language allows.
    bool breaksAnywhere = false;
    /// The outline counts towards the size of the text.
    float outlineWidth = 0;

    bool operator==(const TextFormat&) const = default;
};

/// How the letters look where they are.
struct TextInk {
    Color color = kWhite;
    Color outlineColor = kTransparent;
    Color shadowColor = kTransparent;
    Vec2 shadowOffset;
    bool underlined = false;

    bool operator==(const TextInk&) const = default;
};

}  // namespace engine
