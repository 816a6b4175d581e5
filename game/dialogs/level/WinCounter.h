#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

class LabelExt;

/// The player's coins or silver at the top of the win dialog. It is anchored in its middle.
class WinCounter : public Node {
public:
    bool init(const std::string& iconFrame, int total);

    /// One frame's step: quick from afar, and slower towards the end.
    void countTowards(int total, float dt);
    void pulse();
    Node* getIcon() const { return icon; }

private:
    void showTotal();

    Node* icon = nullptr;
    LabelExt* label = nullptr;
    float shownTotal = 0;
};

}  // namespace game
