#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "game/ui/UIEffects.h"

namespace engine {
class Sprite;
}

namespace game {

class LabelExt;

/// Shows the coins of a win flying into the piggy bank. A tap, the back key or the end of the show closes it.
class PigCoinLayer : public Layer {
public:
    std::function<void()> finishCallback;

    bool init(int coins);
    /// Does nothing while the layer is still coming in, or already going.
    void dismiss();

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(KeyEvent& event) override;

private:
    void initUI();
    void buildTopBar();
    void buildBank();
    void buildBubble();
    void flyCoin();
    void launchCoin(int index);

    UIEffects effects;
    Armature* pigArmature = nullptr;
    Sprite* topBar = nullptr;
    LabelExt* topLabel = nullptr;
    Sprite* bankBubble = nullptr;
    int coinsLeft = 0;
    bool busy = true;
};

}  // namespace game
