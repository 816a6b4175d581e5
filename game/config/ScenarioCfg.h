#pragma once

#include "game/config/Cfg.h"
#include "game/config/ScenarioID.h"

namespace game {

/// Who speaks in a step of a story scene.
enum class ScenarioFocus { Right = 0, Left = 1, SecondRight = 2, SecondLeft = 3 };

/// One line of a story scene. A role of 0 is nobody; a role's index chooses among its pictures.
class ScenarioStepCfg : public Ref {
public:
    explicit ScenarioStepCfg(VLDictionary* record = nullptr);

    int getStepID() const { return stepID; }
    const std::string& getTextKey() const { return textKey; }
    ScenarioFocus getFocus() const { return focus; }
    int getRightRole() const { return rightRole; }
    int getRightRoleIndex() const { return rightRoleIndex; }
    int getLeftRole() const { return leftRole; }
    int getLeftRoleIndex() const { return leftRoleIndex; }
    int getLeftRole2() const { return leftRole2; }
    int getLeftRole2Index() const { return leftRole2Index; }
    int getRightRole2() const { return rightRole2; }
    int getRightRole2Index() const { return rightRole2Index; }
    /// The picture in the role's thought cloud; 0 for no cloud.
    int getLeftRoleThinking() const { return leftRoleThinking; }
    int getRightRoleThinking() const { return rightRoleThinking; }

private:
    int stepID = 1;
    ScenarioFocus focus = ScenarioFocus::Left;
    int rightRole = 1;
    int rightRoleIndex = 1;
    int leftRole = 2;
    int leftRoleIndex = 1;
    int leftRole2 = 0;
    int leftRole2Index = 1;
    int rightRole2 = 0;
    int rightRole2Index = 1;
    int leftRoleThinking = 0;
    int rightRoleThinking = 0;
    std::string textKey;
};

/// A story scene of the home.
class ScenarioCfg : public Ref {
public:
    explicit ScenarioCfg(VLDictionary* record = nullptr);

    ScenarioID getScenarioID() const { return scenarioID; }
    const CfgMap<int, ScenarioStepCfg>& getAllSteps() const { return steps; }

private:
    ScenarioID scenarioID = 1;
    CfgMap<int, ScenarioStepCfg> steps;
};

}  // namespace game
