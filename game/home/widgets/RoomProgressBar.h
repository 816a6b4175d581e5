#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

/// How near a room is to its next bonus: a frame, its fill and the two numbers. It fades as one.
class RoomProgressBar : public Sprite {
public:
    bool init();

    /// With no goal, only the numbers change.
    void setProgress(int furnished, int goal, bool animated);
    /// Makes the fill start on the side where the language of the moment does.
    void refreshDirection();

private:
    Node* fill = nullptr;
    VLLabelSpriteFrame* numbers = nullptr;
};

}  // namespace game
