#pragma once

#include "game/dialogs/level/PreLevelAlert.h"

namespace game {

/// Closes a failed level: another try, with boosters, or the way home.
class FailAlert : public PreLevelAlert {
public:
    ~FailAlert() override;
    /// Fails without a run.
    bool init(GameData* run);

    Node* getBGNode() override;
    void closeAction() override;

    void retryAction();
    void retryGame(bool fromVideo) { startGame(fromVideo); }

private:
    GameData* getEndedRun() const override { return gameData.get(); }
    void willStartGame() override;

    void initUI();
    void addSadGirl();

    RefPtr<GameData> gameData;
};

}  // namespace game
