#pragma once

#include "game/ui/AlertBase.h"

namespace game {

/// Sends a player who is short of silver to the next level or, when all are passed, says so.
class NotEnoughSilverAlert : public AlertBase {
public:
    ~NotEnoughSilverAlert() override;
    /// Once all levels are passed, `passAll` congratulates; without it the dialog speaks of a new version.
    bool init(bool passAll);

    Node* getBGNode() override { return makePanel(1.12f); }
    void loadResources() override;
    void unloadResources() override;

private:
    void offerNextLevel();
    void tellAllPassed(bool passAll);
    void playAction();
};

}  // namespace game
