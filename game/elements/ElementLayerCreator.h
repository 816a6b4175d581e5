#pragma once

#include "engine/core/Geometry.h"
#include "game/Prelude.h"

namespace game {

class ElementLayer;
class ElementsLayerData;

/// Makes the layer that shows one layer of a page.
class ElementLayerCreator {
public:
    /// Null for an unknown type of layer.
    static ElementLayer* createElementLayer(ElementsLayerData* data, Size size);
};

}  // namespace game
