/*
 * Works out the sizes and speeds of the board and remembers them. Each getter fills its own
 * optional on the first call and returns the stored number afterwards, so the resolution has to be
 * settled before the first call. clearCachedConstant empties an optional to have the value worked
 * out again.
 */
#include "game/data/player/ConstantRes.h"

#include <optional>

#include "engine/core/Singleton.h"
#include "game/Prelude.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {

namespace {

// An empty optional means not worked out yet, which no number could stand for as plainly.
struct Measures {
    std::optional<float> tileSize;
    std::optional<float> pageSpeed;
    std::optional<float> pageAcceleration;
    std::optional<float> startVelocity;
    std::optional<float> maxVelocity;
    std::optional<float> gravity;
};

Measures& measures() { return singleton<Measures>(); }

// Takes the cache by reference, so the result stays in the shared Measures. The pixel figure is
// meant for the 1620 by 3506 layout, whatever the screen is.
float motion(std::optional<float>& cached, float pixels) {
    if (!cached) cached = px(pixels, VLResolutionType::R1620x3506);
    return *cached;
}

/// A whole number of pixels in each definition, so that tiles meet without seams.
float tileSizeFor(VLDefinitionType definition) {
    // The sizes are not exact multiples of each other: 75 scaled from 720 to 1080 would be 112.5,
    // so that definition has its own 113.
    switch (definition) {
        case VLDefinitionType::D480P: return px(50.0f, VLResolutionType::R480x800);
        case VLDefinitionType::D720P: return px(75.0f, VLResolutionType::R720x1280);
        case VLDefinitionType::D1080P: return px(113.0f, VLResolutionType::R1080x1920);
        case VLDefinitionType::D1620P: return px(170.0f, VLResolutionType::R1620x3506);
        case VLDefinitionType::None: break;
    }
    return VLResNumber().floatValue();
}

}  // namespace

float ConstantRes::getTileSize() {
    std::optional<float>& cached = measures().tileSize;
    // Callers that keep the returned number do not notice a later clearing.
    if (!cached) cached = tileSizeFor(VLResolutionManager::sharedInstance()->getDefinition());
    return *cached;
}

float ConstantRes::getGamePageMoveSpeed() { return motion(measures().pageSpeed, 1350); }
float ConstantRes::getGamePageMoveAcceleration() { return motion(measures().pageAcceleration, 50); }
float ConstantRes::getElementStartMoveVelocity() { return motion(measures().startVelocity, 500); }
float ConstantRes::getElementMaxMoveVelocity() { return motion(measures().maxVelocity, 3400); }
float ConstantRes::getElementMoveGravity() { return motion(measures().gravity, 6400); }

void ConstantRes::clearCachedConstant() {
    measures().tileSize.reset();
    measures().pageSpeed.reset();
}

}  // namespace game
