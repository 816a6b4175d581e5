/*
 * Both factories skip the lookup for an empty name and go through one helper, which gives the
 * sprite its frame and turns on cascading opacity.
 */
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

Sprite* showing(SpriteFrame* picture) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(picture);
    sprite->setCascadeOpacity(true);
    return sprite;
}

}  // namespace

Sprite* SpriteUtil::createWithSpriteFrameName(const std::string& frame) {
    return showing(frame.empty() ? nullptr : spriteFrames().get(frame));
}

Sprite* SpriteUtil::create(const std::string& file) { return showing(file.empty() ? nullptr : loadPicture(file)); }

}  // namespace game
