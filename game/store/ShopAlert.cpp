/*
 * Sends a purchase to the store service with a report of where it began, and shows its outcome in
 * a pushed dialog once this one has settled.
 */
#include "game/store/ShopAlert.h"

#include "engine/action/Actions.h"
#include "game/data/level/GameData.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPTransaction.h"
#include "game/platform/TAEvents.h"
#include "game/store/BuyResultAlert.h"

namespace game {

ShopAlert::ShopAlert() { listenPurchases = true; }

ShopAlert::~ShopAlert() = default;

void ShopAlert::purchase(IAPProduct* product) const {
    if (!product) return;
    auto* payment = make<TAEventPay>(product, payScene);
    if (gameData) payment->setLevel(TALevelType::Normal, gameData->getLevelID());
    IAPManager::sharedInstance()->purchaseProduct(product, payment);
}

void ShopAlert::whenSettled(std::function<void()> work) {
    // Looks again every 0.05 s, so the work runs at once or on the first look that finds the
    // dialog settled.
    if (isSettled())
        work();
    else
        runAction(after(0.05f, [this, work = std::move(work)] { whenSettled(work); }));
}

void ShopAlert::showBuySuccess(IAPTransaction* transaction) {
    if (!transaction || !transaction->getProduct()) return;
    whenSettled([this, bought = RefPtr(transaction)] {
        // Tested after the wait, not before: two reports of one transaction may both be waiting,
        // and the first to run marks it, so the second shows nothing.
        if (bought->getHandled()) return;
        bought->setHandled(true);
        presentPurchase(*bought);
    });
}

void ShopAlert::presentPurchase(IAPTransaction& transaction) {
    pushAlert(make<BuyResultAlert>(true, transaction.getProduct(), transaction.getQuantity()));
}

void ShopAlert::showBuyFail(IAPProduct* product) {
    if (product)
        whenSettled([this, wanted = RefPtr(product)] { pushAlert(make<BuyResultAlert>(false, wanted.get())); });
}

}  // namespace game
