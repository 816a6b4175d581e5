#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class Action;

/// Pictures that are shown one after another, each for the same time.
struct FrameAnimation {
    std::vector<RefPtr<SpriteFrame>> frames;
    float secondsPerFrame = 0;
    /// Whether the sprite goes back to the picture that it had; otherwise it keeps the last one.
    bool restoresPicture = false;
};

/// Plays the frames once on a sprite.
Action* animate(FrameAnimation animation);

/// Frame animations that are kept by name.
std::map<std::string, FrameAnimation>& frameAnimations();

}  // namespace engine
