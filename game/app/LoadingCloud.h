#pragma once

#include <functional>

#include "engine/scene/Transition.h"
#include "game/Prelude.h"

namespace game {

/// The way from one big screen to the next, which is built while a picture covers the screen.
///
///     LoadingCloud::goTo([level] { return make<GameLayer>(level); });
class LoadingCloud : public Transition {
public:
    /// Makes the one child of the next scene; without it that scene stays empty.
    using Factory = std::function<Node*()>;

    explicit LoadingCloud(Factory makeScreen);
    /// Replaces the running scene with a new transition.
    static void goTo(Factory makeScreen);

    void onEnter() override;
    void onExit() override;

private:
    void buildNextScreen();
    void updateForExit();

    Factory factory;
    bool readyToExit = false;
};

}  // namespace game
