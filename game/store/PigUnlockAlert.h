#pragma once

#include "game/ui/AlertBase.h"

namespace game {

/// Presents a new piggy bank: the first, a larger one, or, at the last level, another of the largest.
class PigUnlockAlert : public AlertBase {
public:
    bool init(bool atLastLevel = false);

    float alertContainerScale() override { return 1; }
    Node* getBGNode() override;
};

}  // namespace game
