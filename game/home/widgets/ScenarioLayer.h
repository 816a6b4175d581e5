#pragma once

#include <array>
#include <functional>

#include "engine/scene/Layer.h"
#include "game/config/ScenarioCfg.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace engine {
class Sprite;
}

namespace game {

class LabelAnimated;

/// A story scene: up to four characters between black bars, and a box that types their lines, one for each tap.
/// It is anchored in its middle, so it belongs at the centre of the window.
class ScenarioLayer : public Layer {
public:
    /// After the last line the layer removes itself; after a skip that is left to this callback.
    std::function<void(ScenarioID)> endCallback;

    bool init(ScenarioCfg* scenario);

    /// The bars close in and the characters step on; for that long, taps do nothing.
    void headEntering();
    void nextStep();
    void skipAction();
    void lock() { isLocked = true; }
    void unlock() { isLocked = false; }

    /// Lines are numbered from 1.
    int getCurrentStep() const { return currentStep; }
    void setCurrentStep(int step) { currentStep = step; }
    /// Null if the scene has no line of that number.
    ScenarioStepCfg* getCurrentStepCfg() const;

    bool onTouchBegan(const Touch& touch) override;

private:
    void loadSheets();
    void addMasks();
    void addSkipButton();
    void initUI();

    void refresh();
    void highlightSpeaker(const ScenarioStepCfg& step);
    void placeRoles(const ScenarioStepCfg& step);
    void placeClouds(const ScenarioStepCfg& step);
    void showLine(const ScenarioStepCfg& step, bool typed);

    RefPtr<ScenarioCfg> scenarioCfg;
    VLSpriteFrameLoader frameLoader;

    Node* topMask = nullptr;
    Node* bottomMask = nullptr;
    Sprite* textBox = nullptr;
    Node* roleNameLabel = nullptr;
    LabelAnimated* textLabel = nullptr;
    /// By the `ScenarioFocus` of their places; only the first two places have a cloud.
    std::array<Sprite*, 4> roles{};
    std::array<Sprite*, 2> clouds{};

    int currentStep = 1;
    bool isEntering = false;
    bool isTyping = false;
    bool isLocked = false;
};

}  // namespace game
