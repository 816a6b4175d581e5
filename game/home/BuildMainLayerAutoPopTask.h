#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/config/BoostID.h"
#include "game/platform/IAPTransaction.h"

namespace game {

class AlertBase;
class BuildMainLayer;

/// What opens by itself on the home screen.
enum class BuildMainLayerAutoPopTaskType {
    InviteRate = 2,
    BuyResult = 3,
    Consent = 4,
    DailyBonus = 5,
    RoomBonus = 7,
    UpdateReward = 9,
    UpdateOffer = 10,
    PigUnlock = 11,
    PigFull = 12,
    AllLevelsPassed = 14,
    Roulette = 15,
    NewRoom = 16,
    PersonalizedAds = 17,
};

/// One entry of the home screen's queue: it opens its dialog, notes that it was shown, and reports when it is done.
class BuildMainLayerAutoPopTask : public Ref {
public:
    using Type = BuildMainLayerAutoPopTaskType;

    std::function<void(BuildMainLayerAutoPopTask*)> finishCallback;

    explicit BuildMainLayerAutoPopTask(Type type) : type(type) {}

    void doTask(BuildMainLayer* home);

    Type getBuildMainLayerAutoPopTaskType() const { return type; }
    BoostID getPopPropUnlockID() const { return popPropUnlockID; }
    void setPopPropUnlockID(BoostID id) { popPropUnlockID = id; }
    /// The purchase that a `BuyResult` tells of.
    bool getBuySuccess() const { return buySuccess; }
    void setBuySuccess(bool value) { buySuccess = value; }
    IAPTransaction* getResultIAPTransaction() const { return resultIAPTransaction; }
    void setResultIAPTransaction(IAPTransaction* order) { resultIAPTransaction = order; }

private:
    AlertBase* makeDialog(BuildMainLayer* home) const;
    void noteShown() const;
    /// The rewards of these dialogs fly for a second after they have closed.
    bool endsWithRewards() const;
    void openRoomBonus(BuildMainLayer* home);
    void finish();

    Type type;
    BoostID popPropUnlockID = BoostID::None;
    bool buySuccess = false;
    RefPtr<IAPTransaction> resultIAPTransaction;
};

}  // namespace game
