#pragma once

#include <string>

#include "engine/scene/MenuItem.h"
#include "game/Prelude.h"

namespace game {

class SlotCfg;

/// The bubble by a slot's button that names the slot and its price, and buys it when tapped.
class SlotDetail : public MenuItemSprite {
public:
    bool init(const SlotCfg& slot, MenuCallback buy);

    /// The bubble's face alone, which the tutorial also shows.
    static Node* makeCard(const std::string& nameKey, int price);

    int getSlotID() const { return slotID; }
    /// Takes its place over or under a button, with its arrow pointing at that.
    void placeBy(Vec2 button, float x, bool under);
    /// Fades away and removes itself.
    void close();

private:
    int slotID = 0;
};

}  // namespace game
