#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace game {

/// A frame of the background picture along the inside of its own edges, fading inwards. Laid over a board that is cut
/// off there, it makes the board seem to melt into the background.
class PageMask : public Node {
public:
    /// `picture` is where the whole background lies in the mask's space; it need not cover the mask.
    PageMask(Size size, float feather, Texture* background, const Rect& picture);
    ~PageMask() override;

    void draw(Renderer& renderer, const Affine& world) override;

private:
    RefPtr<Texture> texture;
    Rect pictureRect;
    float featherWidth;
};

}  // namespace game
