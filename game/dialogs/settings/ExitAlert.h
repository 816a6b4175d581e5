#pragma once

#include <functional>

#include "game/ui/AlertBase.h"

namespace game {

/// Asks whether to leave the app. What leaving means is up to its creator.
class ExitAlert : public AlertBase {
public:
    /// Run by the quit button, once; the dialog then stays on screen and answers nothing more.
    std::function<void()> confirmCallback;

    bool init();
    Node* getBGNode() override { return makePanel(); }

    void confirmAction();
};

}  // namespace game
