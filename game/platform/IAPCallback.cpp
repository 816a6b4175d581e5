/*
 * Carries out what billing reports: it grants the goods, saves the player, tells analytics and
 * posts an event for the screens. An order passes through in two rounds. First `grant` changes the
 * player for each transaction and notes the figures from before and after; then, once everything
 * is saved, `report` and the event follow for each transaction. The price and restore callbacks
 * just update the manager's flags or post their event.
 */
#include "game/platform/IAPCallback.h"

#include <array>

#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PayData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/platform/IAPManager.h"
#include "game/platform/TAManager.h"
#include "vantrel2d/service/VLEventCenter.h"

namespace game {

namespace {

// The position in this list is the number of the IAPErrorCode, so a new name must go where its
// code points. Entry 0 also serves as the fallback in `errorCodeName`.
constexpr std::array kErrorNames{"Unknow",           "UserCancel",      "SystemDisable",   "InvalidProduct",
                                 "ConnectionFailed", "RestoreFailed",   "ProductRewarded", "ValidateFailed",
                                 "ValidateCancel",   "ItemAlreadyOwned"};

void post(const char* event, Ref* payload = nullptr) { VLEventCenter::sharedInstance()->postEvent(event, payload); }

void breakPiggyBank(PigData& bank, IAPProduct& product) {
    // The amount is copied to the product before the claim, so that it does not depend on what the
    // claim leaves in the bank.
    product.setAddedPigCoin(bank.getSavedCoins());
    bank.claimSavedCoins();
}

// Every amount is multiplied by the quantity: a product with 100 coins and 2 of a prop, bought
// three times over, gives 300 coins and 6 props. The piggy bank does not come through here and
// ignores the quantity.
void grantGoods(UserData& user, const IAPProductCfg& cfg, int quantity) {
    user.addCoin(cfg.getCoin() * quantity);
    user.rewardLives(cfg.getLife() * quantity);
    user.rewardUnlimitedLivesTime(cfg.getUnlimitedLife() * quantity);
    for (const auto& [boostID, count] : cfg.getAllProps()) user.getPropData(boostID)->addNumber(count * quantity);
}

TAEventPay::Outcome grant(IAPProduct& product, int quantity) {
    UserData& user = *DataManager::currentUser();
    // These figures must be read before anything is granted, as they describe the player at the
    // moment of paying.
    TAEventPay::Outcome outcome{.isFirstPay = !user.getPayData()->isPaid(),
                                .unlockLevel = user.getUnlockLevel(),
                                .coinsBefore = user.getCoin()};
    DataManager::sharedAppInfo()->setIsAdRemoved(true);
    if (const IAPProductCfg* cfg = product.getProductCfg()) {
        if (cfg->getID() == IAPProductID::Pig) {
            breakPiggyBank(*user.getPigData(), product);
        } else {
            grantGoods(user, *cfg, quantity);
        }
        user.getPayData()->setNewMaxPaid(cfg->getDefaultPriceWithDollar());
    }
    // Measured as a difference, so it covers both the piggy bank and ordinary goods. If one order
    // grants 50 coins twice to a player with 100, the outcomes read 100 plus 50, then 150 plus 50.
    outcome.coinsAdded = user.getCoin() - outcome.coinsBefore;
    return outcome;
}

void report(IAPTransaction& transaction, const TAEventPay::Outcome& outcome) {
    TAEventPay* started = IAPManager::sharedInstance()->getEventPay();
    // The event kept since the purchase began is used only if it is for this product. Others, such
    // as further products of an order or purchases delivered unasked, get a new event without a
    // scene, unless the transaction already carries one.
    if (started && started->isSameProduct(transaction.getProduct())) transaction.setEventPay(started);
    if (!transaction.getEventPay())
        transaction.setEventPay(make<TAEventPay>(transaction.getProduct(), TAPayScene::None));

    TAEventPay* payment = transaction.getEventPay();
    payment->setOutcome(outcome);
    payment->setQuantity(transaction.getQuantity());
    TAManager::pay(payment);
    if (outcome.coinsAdded > 0) TAManager::coinsChanged(make<TAEventCoins>(TACoinBonus::Purchase, outcome.coinsAdded));
}

}  // namespace

void IAPCallback::updateAllPricesCompleted() {
    // Cleared before the event is posted, so that a listener can start another update at once;
    // `updateAllPrices` would otherwise return without doing anything.
    IAPManager::sharedInstance()->setIsUpdatingPrices(false);
    IAPManager::sharedInstance()->setDidUpdatePrices();
    post(kIAPCallbackEventUpdateAllPricesCompleted);
}

void IAPCallback::updateAllPricesFailed() {
    IAPManager::sharedInstance()->setIsUpdatingPrices(false);
    post(kIAPCallbackEventUpdateAllPricesFailed);
}

bool IAPCallback::purchaseCompleted(IAPTransaction* transaction) {
    if (!transaction || !transaction->getProduct()) return false;
    orderCompleted({RefPtr<IAPTransaction>(transaction)});
    return true;
}

void IAPCallback::orderCompleted(const std::vector<RefPtr<IAPTransaction>>& transactions) {
    std::vector<TAEventPay::Outcome> outcomes;
    for (IAPTransaction* transaction : transactions) {
        outcomes.push_back(grant(*transaction->getProduct(), transaction->getQuantity()));
    }
    // One save after all grants and before the first event, so listeners never see goods that are
    // still waiting to be written.
    DataManager::saveUserData();

    for (std::size_t i = 0; i < transactions.size(); ++i) {
        report(*transactions[i], outcomes[i]);
        post(kIAPCallbackEventPurchaseCompleted, transactions[i].get());
    }
}

void IAPCallback::purchaseFailed(IAPProduct* product, IAPErrorCode code) {
    if (code == IAPErrorCode::UserCancel) post(kIAPCallbackEventPurchaseFailed, product);
}

void IAPCallback::purchaseDeferred(IAPProduct* /*product*/) { post(kIAPCallbackEventPurchaseDeferred); }

void IAPCallback::restorePurchaseCompleted(const std::vector<RefPtr<IAPTransaction>>& /*transactions*/) {
    post(kIAPCallbackEventRestorePurchaseCompleted);
}

void IAPCallback::restorePurchaseFailed(IAPErrorCode /*code*/) { post(kIAPCallbackEventRestorePurchaseFailed); }

std::string IAPCallback::errorCodeName(IAPErrorCode code) {
    // A negative code becomes a huge index, so this one comparison covers both ends: 1 gives
    // "UserCancel", while -1 and 42 both give entry 0.
    const auto index = static_cast<std::size_t>(code);
    return kErrorNames[index < kErrorNames.size() ? index : 0];
}

}  // namespace game
