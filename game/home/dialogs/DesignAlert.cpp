/*
 * Shows one room's design picture as the dialog's background, with a close button and a caption
 * laid over it.
 */
#include "game/home/dialogs/DesignAlert.h"

#include "engine/core/Text.h"
#include "game/data/player/RoomData.h"

namespace game {

bool DesignAlert::init(RoomData* room) {
    // Must be set before the base class builds the dialog, since getBGNode() reads it. A null room
    // falls back to room 1 of building 1.
    pictureFile = format("Build/Career/Building%d/Room%d/Design.webp", room ? room->getBuildingID() : 1,
                         room ? room->getRoomID() : 1);
    if (!AlertBase::init()) return false;

    addSprite("BuildMainLayer/design_close_bg.png", px(byDirection(1402, 90), 1750))->setFlippedX(isRightToLeft());
    addButton("close", "BuildMainLayer/design_close.png", px(byDirection(1413, 80), 1765), [this] { closeAction(); });
    addLabel("BuildDesignAlert-text",
             {.size = pxByLanguage(
                  72, {{Lang::Italian, 65}, {Lang::Japanese, 60}, {Lang::Indonesian, 60}, {Lang::Thai, 80}}),
              .color = Color(186, 86, 6),
              .fitBox = px(Size(1240, 240))},
             centered(px(195)));
    return true;
}

}  // namespace game
