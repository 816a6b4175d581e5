#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

/// A layer at (0, 0) whose `MenuItem` children can be pressed. It claims, and swallows, only touches that begin on one.
class Menu : public Layer {
public:
    Menu();

    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    /// Whether a touch that began on an item is still down.
    bool isTracking() const { return tracking; }
    /// The item under that touch, or null.
    MenuItem* getSelectedItem() const { return selectedItem.get(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override { stopTracking(); }

    /// The frontmost visible and enabled item under the touch, or null.
    virtual MenuItem* getItemForTouch(const Touch& touch);

protected:
    /// Moves the selection; null only unselects.
    void select(MenuItem* item);
    /// Gives the touch up without activating anything.
    void stopTracking();

private:
    RefPtr<MenuItem> selectedItem;
    bool enabled = true;
    bool tracking = false;
};

}  // namespace engine
