#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that is positioned by its bottom left corner and scales about its middle.
class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
