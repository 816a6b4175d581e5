#pragma once

#include "engine/scene/Menu.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

/// A menu for the inside of a scroll view. The view gets its touches too; items that are clipped away cannot be
/// pressed, and a touch that starts to move presses nothing.
class VLScrollMenu : public Menu {
public:
    VLScrollMenu();

    /// How far a touch may move and still be a press.
    void setMoveToCancenl(float distance) { cancelDistance = distance; }
    void enableTouch() { listenToTouches(Swallow::No); }
    void disableTouch();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    float cancelDistance = 5;
};

}  // namespace vantrel2d
