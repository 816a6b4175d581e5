/*
 * Shows a sprite frame as a single quad. The `init` and set methods end in `setFrame`, and `draw`
 * then pairs the frame's kept part, placed by `placeOf`, with its texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

bool Sprite::init(SpriteFrame* picture) {
    setFrame(picture);
    return picture != nullptr;
}

bool Sprite::init(Texture* texture) {
    setTexture(texture);
    return texture != nullptr;
}

void Sprite::setFrame(SpriteFrame* picture) {
    frame = picture;
    // Overwrites any content size set earlier, so stretching has to come after the picture is
    // chosen.
    setContentSize(getPictureSize());
}

bool Sprite::setPicture(const std::string& frameOrFile) {
    SpriteFrame* picture = loadPicture(frameOrFile);
    if (picture) setFrame(picture);
    return picture != nullptr;
}

void Sprite::setTexture(Texture* texture) { setFrame(texture ? make<SpriteFrame>(texture) : nullptr); }

Vec2 Sprite::placeOf(Vec2 fraction) const {
    return getContentSize().at(flippedX ? 1 - fraction.x : fraction.x, flippedY ? 1 - fraction.y : fraction.y);
}

Rect Sprite::placeOf(const Rect& fractions) const {
    // Each corner is flipped on its own: with `flippedX`, a part from 0.1 to 0.4 of the width
    // passes 0.9 first, then 0.6.
    return Rect::between(placeOf(fractions.origin), placeOf(Vec2(fractions.maxX(), fractions.maxY())));
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!frame) return;
    renderer.drawQuad(paintWith(frame->getTexture()), world, placeOf(frame->getKeptPart()), frame->getTexCoords());
}

}  // namespace engine
