#pragma once

#include <vector>

#include "engine/text/Typeface.h"

namespace engine {

/// Paints the glyphs of an outline font, with shadow, outline and underline, into one new texture. That is a single
/// piece, so that it fades as one; with separate letters it is a piece for the back and the face of each.
std::vector<TextPiece> paintOutlines(const TextOrder& order);

}  // namespace engine
