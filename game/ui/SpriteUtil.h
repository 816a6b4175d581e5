#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// Sprites that are never null, and whose children fade with them. A missing picture gives an empty sprite.
class SpriteUtil {
public:
    SpriteUtil() = delete;

    static Sprite* createWithSpriteFrameName(const std::string& frame);
    static Sprite* create(const std::string& file);
};

/// The short form for layouts.
inline Sprite* frameSprite(const std::string& frame) { return SpriteUtil::createWithSpriteFrameName(frame); }

}  // namespace game
