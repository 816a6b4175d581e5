#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/config/BoostID.h"

namespace game {

class GameData;
class PropMenuItem;

/// The strip at the bottom of the level that holds the two hammers.
class GameBottomLayer : public Layer {
public:
    std::function<void()> pauseCallback;
    std::function<void(BoostID)> selectItemCallback;
    /// A booster was tapped of which none is left.
    std::function<void(BoostID)> buyItemCallback;

    bool init(GameData* run);

    /// Hands the callbacks to the buttons, and redraws them.
    void reloadItemMenu();
    /// Null for a booster that is not on the bar.
    PropMenuItem* getPropMenuItem(BoostID booster) const;
    /// Tells for a moment from which level on a locked booster can be had.
    void showUnlockTips(BoostID booster);
    void pauseAction();
    void itemAction(const Node* sender);

private:
    RefPtr<GameData> gameData;
    /// Those whose art could be had.
    std::vector<PropMenuItem*> items;
    Node* unlockTipsSprite = nullptr;
};

}  // namespace game
