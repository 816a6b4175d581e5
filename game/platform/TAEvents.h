#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/platform/IAPTypes.h"
#include "game/platform/TATypes.h"

namespace game {

class IAPProduct;

/// Coins gained or spent.
class TAEventCoins : public Ref {
public:
    TAEventCoins(TACoinConsume scene, int coins) : isConsumed(true), consumeScene(scene), coins(coins) {}
    TAEventCoins(TACoinBonus scene, int coins) : bonusScene(scene), coins(coins) {}

    bool getIsConsumed() const { return isConsumed; }
    TACoinConsume getConsumeScene() const { return consumeScene; }
    TACoinBonus getBonusScene() const { return bonusScene; }
    int getCoins() const { return coins; }
    void addCoins(int count) { coins += count; }

private:
    bool isConsumed = false;
    TACoinConsume consumeScene = TACoinConsume::None;
    TACoinBonus bonusScene = TACoinBonus::None;
    int coins;
};

/// The story of one run of a level, gathered as it is played.
class TAEventLevel : public Ref {
public:
    TAEventLevel(TALevelType levelType, int levelID) : levelType(levelType), levelID(levelID) {}

    void playOn() { ++playOnNum; }
    void playOnFree(TALevelPlayOnFree kind) { freeKind = kind; }
    /// Counts an offer shown, and whether it included a free way on.
    void playOnDisplay(bool free);
    void addUsedCoins(int count) { usedCoins += count; }
    void setEndStatus(TALevelEndStatus status) { endStatus = status; }
    void setShuffle(int count) { shuffle = count; }

    TALevelType getLevelType() const { return levelType; }
    int getLevelID() const { return levelID; }
    int getPlayOnNum() const { return playOnNum; }
    TALevelPlayOnFree getPlayOnFree() const { return freeKind; }
    int getPlayOnDisplay() const { return offersShown; }
    int getPlayOnFreeDisplay() const { return freeOffersShown; }
    int getUsedCoins() const { return usedCoins; }
    TALevelEndStatus getEndStatus() const { return endStatus; }
    int getShuffle() const { return shuffle; }

private:
    TALevelType levelType;
    int levelID;
    int playOnNum = 0;
    TALevelPlayOnFree freeKind = TALevelPlayOnFree::None;
    int offersShown = 0;
    int freeOffersShown = 0;
    int usedCoins = 0;
    TALevelEndStatus endStatus = TALevelEndStatus::None;
    int shuffle = 0;
};

/// A payment. The screen that starts it says where; the rest is filled in when the goods are granted.
class TAEventPay : public Ref {
public:
    struct Outcome {
        bool isFirstPay = false;
        int unlockLevel = 0;
        int coinsBefore = 0;
        int coinsAdded = 0;  ///< For the whole quantity.
    };

    TAEventPay(IAPProduct* product, TAPayScene payScene);

    /// Names the level during which the purchase began.
    void setLevel(TALevelType type, int id);
    void setQuantity(int count) { quantity = count; }
    void setOutcome(const Outcome& value) { outcome = value; }
    bool isSameProduct(const IAPProduct* product) const;

    IAPProductID getProductID() const { return productID; }
    /// The price of one unit.
    float getPriceInUSD() const { return priceInUSD; }
    TAPayScene getPayScene() const { return payScene; }
    TALevelType getLevelType() const { return levelType; }
    int getLevelID() const { return levelID; }
    int getQuantity() const { return quantity; }
    const Outcome& getOutcome() const { return outcome; }

private:
    IAPProductID productID;
    float priceInUSD;
    TAPayScene payScene;
    TALevelType levelType = TALevelType::None;
    int levelID = 0;
    int quantity = 1;
    Outcome outcome;
};

/// A rewarded video watched to its end.
class TAEventVideoAd : public Ref {
public:
    TAEventVideoAd(TAVideoAdScene scene, int todayCompleted) : videoScene(scene), todayCompleted(todayCompleted) {}

    TAVideoAdScene getVideoScene() const { return videoScene; }
    int getTodayCompleted() const { return todayCompleted; }

private:
    TAVideoAdScene videoScene;
    int todayCompleted;
};

}  // namespace game
