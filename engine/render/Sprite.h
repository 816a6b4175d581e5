#pragma once

#include <string>

#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A picture, anchored at its centre. It takes the picture's size; another content size stretches it.
///
///     auto* heart = make<Sprite>("GameElement/heart.png");  // a loaded frame, or else a file; null if neither
class Sprite : public PaintedNode {
public:
    Sprite() { setAnchorPoint(Anchor::Center); }
    /// Shows nothing yet.
    bool init() { return true; }
    bool init(const std::string& frameOrFile) { return setPicture(frameOrFile); }
    bool init(SpriteFrame* picture);
    bool init(Texture* texture);

    /// Null shows nothing and has no size.
    void setFrame(SpriteFrame* picture);
    /// False, with nothing changed, if there is no such frame or file.
    bool setPicture(const std::string& frameOrFile);
    void setTexture(Texture* texture);
    SpriteFrame* getFrame() const { return frame.get(); }
    Texture* getTexture() const { return frame ? frame->getTexture() : nullptr; }
    /// The picture's own size, whatever the content size is.
    Size getPictureSize() const { return frame ? frame->getSize() : Size{}; }

    /// Mirrors the picture, but not the anchor or the children.
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    void draw(Renderer& renderer, const Affine& world) override;

protected:
    /// Where a point or a part, given in fractions of the content size, is drawn once flipping is applied.
    Vec2 placeOf(Vec2 fraction) const;
    Rect placeOf(const Rect& fractions) const;

private:
    RefPtr<SpriteFrame> frame;
    bool flippedX = false;
    bool flippedY = false;
};

}  // namespace engine
