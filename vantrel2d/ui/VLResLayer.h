#pragma once

#include "engine/scene/Layer.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace vantrel2d {

/// A layer with sprite sheets of its own, which are unloaded when it is destroyed.
class VLResLayer : public Layer {
public:
    virtual void loadResources() = 0;
    virtual void unloadResources() = 0;

protected:
    VLSpriteFrameLoader spriteFrameLoader;
};

}  // namespace vantrel2d
