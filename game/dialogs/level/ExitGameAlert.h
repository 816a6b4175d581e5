#pragma once

#include "game/ui/AlertBase.h"

namespace game {

class GameData;

/// Asks whether the player really wants to leave a level, and shows what would be lost. The level scene reads the
/// answer once the dialog has gone. Scripts tap "quit", "stay" and "close".
class ExitGameAlert : public AlertBase {
public:
    ~ExitGameAlert() override;
    /// Fails without a run.
    bool init(GameData* run);

    Node* getBGNode() override;
    void loadResources() override;

    void exitAction();
    bool getIsExit() const { return isExit; }

private:
    void initUI();
    void addHeading();
    void addStakes();

    RefPtr<GameData> gameData;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    bool isExit = false;
};

}  // namespace game
