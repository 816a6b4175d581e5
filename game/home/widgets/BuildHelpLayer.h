#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/UIEffects.h"

namespace game {

/// The page that explains decorating. It comes in as soon as it is made, and a tap or the back key closes it.
/// It announces itself like a dialog, and keeps every key from the scene below.
class BuildHelpLayer : public Layer {
public:
    bool init();

    void show();
    void dismiss();

    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(KeyEvent& event) override;

private:
    void initUI();

    UIEffects effects;
    Node* dimLayer = nullptr;
    Node* container = nullptr;
    bool isBusy = false;
};

}  // namespace game
