#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationDocument.h"

namespace engine {

/// Reads the text of a ".json" skeleton or an ".armature.json". Gives a sound document or nothing.
std::optional<AnimationDocument> parseAnimationJson(std::string text);

/// Reads the bytes of a ".skel" file. Gives a sound document or nothing.
std::optional<AnimationDocument> parseAnimationBinary(std::string_view bytes);

/// The ".skel" form of a document.
std::string encodeAnimationBinary(const AnimationDocument& document);

}  // namespace engine
