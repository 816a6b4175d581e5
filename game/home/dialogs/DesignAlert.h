#pragma once

#include <string>

#include "game/ui/AlertBase.h"

namespace game {

class RoomData;

/// The picture of a room as it may look when it is finished. The home's sheet must be loaded.
class DesignAlert : public AlertBase {
public:
    /// Without a room it shows the first.
    bool init(RoomData* room);

    Node* getBGNode() override { return makeBackground(pictureFile); }
    float alertContainerScale() override { return 1; }

private:
    std::string pictureFile;
};

}  // namespace game
