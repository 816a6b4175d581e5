#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class ScaleMenuItem;

/// The level's small menu, which unfolds upwards from the settings button: sound, music and leave.
class PauseLayer : public Layer {
public:
    std::function<void()> exitCallback;

    bool init();
    /// Where the level scene puts its settings button.
    static Vec2 getSettingItemLocation();

    /// Unfolds or folds the panel, unless it is doing either.
    void showAndHide();
    void exitAction();
    void musicAction();
    void soundAction();

    bool getIsAnimating() const { return isAnimating; }
    void setIsAnimating(bool value) { isAnimating = value; }
    /// Whether the panel is unfolded, or unfolding.
    bool getIsShow() const { return isShow; }
    void setIsShow(bool value) { isShow = value; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void buildButtons();
    void unfold();
    void fold();

    Node* shadowLayer = nullptr;
    Sprite* menuBg = nullptr;
    Sprite* menuBottom = nullptr;
    ScaleMenuItem* exitItem = nullptr;
    ScaleMenuItem* musicItem = nullptr;
    ScaleMenuItem* soundItem = nullptr;
    bool isAnimating = false;
    bool isShow = false;
};

}  // namespace game
