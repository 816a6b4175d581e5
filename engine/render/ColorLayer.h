#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour, window-sized unless told otherwise. The colour's alpha becomes its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = kTransparent);
    ColorLayer(Color fill, Size size);

    void draw(Renderer& renderer, const Affine& world) override;
};

}  // namespace engine
