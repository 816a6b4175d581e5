#pragma once

#include "engine/scene/Scene.h"
#include "game/Prelude.h"

namespace game {

/// The logo on a white page. The game loads behind it, and it stays for a second at least.
class SplashLayer : public Layer {
public:
    static Scene* scene() { return make<Scene>(make<SplashLayer>()); }

    SplashLayer();
    void onTransitionFinished() override;

private:
    void loadGame();
    static Scene* prepareScene();
};

}  // namespace game
