/*
 * Takes the window's size once, when the layer is constructed.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchor(true);
    setAnchorPoint(Anchor::Center);
    setContentSize(winSize());
}

}  // namespace engine
