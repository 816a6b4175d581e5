#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "game/Prelude.h"
#include "vantrel2d/ui/VLTableLayerCell.h"

namespace game {

class RoomData;

/// A row of the list of rooms: the space under the header, a room's card, or the card that promises more.
class RoomTableCell : public VLTableLayerCell {
public:
    static constexpr const char* kFront = "front";
    static constexpr const char* kMore = "more";

    /// Called when the player picks the room that is on screen already.
    std::function<void()> closeCallback;

    /// The room is 0 for the first row and the last.
    bool init(int building, int room, const std::string& identifier);

    /// Known without making the cell, so that a list does not load every card to measure itself.
    static float getCellHeight(const std::string& identifier);
    /// The whole card; null in the first row.
    Node* getBGSprite() const { return bgSprite; }
    /// Null unless the room can be chosen.
    Menu* getMenu() const { return menu; }

private:
    void addPromise();
    void addOpenRoom(const RoomData& room);
    void addClosedRoom();
    void addName();
    void addProgress(const RoomData& room);
    void addMarks(bool isOpen);
    /// Gives the sprites the room's picture: at once if it is near or at hand, else that of `standIn` until it has
    /// loaded.
    void showPicture(const std::vector<Sprite*>& sprites, bool lit, int standIn);
    void chooseAction();

    int buildingID = 1;
    int roomID = 0;
    Node* bgSprite = nullptr;
    Menu* menu = nullptr;
};

}  // namespace game
