#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a screen, which the director runs.
class Scene : public Layer {
public:
    /// `make<Scene>(layer)` is a scene with that one child.
    explicit Scene(Node* content = nullptr) { addChild(content); }
};

}  // namespace engine
