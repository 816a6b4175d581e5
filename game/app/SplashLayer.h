#pragma once

#include "engine/scene/Scene.h"
#include "game/Prelude.h"

namespace game {

/// The logo on a white page. The game loads behind it, and it stays for a second at least.
class SplashLayer : public Layer {
public:
    /// The start of the game passes false. Nothing in the start-up depends on the flag; the layer only keeps it.
    static Scene* scene(bool flag = false) { return make<Scene>(make<SplashLayer>(flag)); }

    explicit SplashLayer(bool flag = false);
    void onTransitionFinished() override;

    bool getFlag() const { return flag; }

private:
    void loadGame();
    static Scene* prepareScene();

    bool flag = false;
};

}  // namespace game
