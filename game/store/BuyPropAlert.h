#pragma once

#include "game/config/BoostID.h"
#include "game/ui/AlertBase.h"

namespace game {

class GameData;

/// Shows one booster, and either sells three of it for coins or tells that it has been unlocked.
class BuyPropAlert : public AlertBase {
public:
    static constexpr int kPackSize = 3;

    BuyPropAlert();
    ~BuyPropAlert() override;
    bool init(BoostID booster, bool unlockNotice = false);

    BoostID getBoostID() const { return boostID; }
    void setBoostID(BoostID booster) { boostID = booster; }
    /// The running level, whose report counts the coins spent.
    GameData* getGameData() const { return gameData.get(); }
    void setGameData(GameData* level);

    Node* getBGNode() override;

private:
    void addTitleLines();
    void addBooster();
    void addBuyButton();
    int price() const;
    void buyAction();

    BoostID boostID{};
    bool isUnlockNotice = false;
    RefPtr<GameData> gameData;
};

}  // namespace game
