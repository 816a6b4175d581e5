#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

class ShineSprite;

/// The counter of the silver earned in this run. It runs smoothly towards the number that it is given.
class SilverInfoNode : public Node {
public:
    bool init();
    void update(float dt) override;

    ShineSprite* getSilverIcon() const { return silverIcon; }
    int getDisplayNum() const { return displayNum; }
    void setDisplayNum(int value) { displayNum = value; }

private:
    ShineSprite* silverIcon = nullptr;
    VLLabelSpriteFrame* silverLabel = nullptr;
    float shownSilver = 0;
    int displayNum = 0;
};

}  // namespace game
