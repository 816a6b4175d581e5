#pragma once

#include "engine/scene/Menu.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

/// A menu for the cells of a list. The list gets its touches too, and one that moves up or down presses nothing.
/// It starts at the window's centre.
class VLMenu : public Menu {
public:
    VLMenu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool touchMoved = false;
};

}  // namespace vantrel2d
