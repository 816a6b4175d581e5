// Consent and purchases, as they reach a level.

#include <algorithm>

#include "game/data/level/GameData.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/level/GameLayer.h"
#include "game/level/InterstitialPacing.h"
#include "game/platform/IAPProduct.h"
#include "game/platform/IAPTransaction.h"
#include "game/platform/PlatformEvents.h"
#include "game/ui/Events.h"

namespace game {

// Keeps a level's purchases in step with the game: it listens for finished and failed purchases
// between onEnter() and onExit(), and holds prepareGame() back until consent and older purchases
// are dealt with. After the transition, showBuyResult() shows one unhandled transaction, and the
// dismissal of its dialog calls it again until none is left. Purchases that finish during the
// level come in as events and get a dialog of their own, unless the shop is open.
void GameLayer::onEnter() {
    listenLater(this, kIAPCallbackEventPurchaseCompleted, 0, [this](VLEvent* event) { showBuySuccess(event); });
    listenLater(this, kIAPCallbackEventPurchaseFailed, 0, [this](VLEvent* event) { showBuyFail(event); });
    prepareInterstitialFor(gameData->getLevelID());
}

void GameLayer::onExit() { stopListening(this); }

void GameLayer::onTransitionFinished() {
    if (DataManager::sharedAppInfo()->isGDPR()) {
        showBuyResult();
    } else {
        askConsent([this] { showBuyResult(); });
    }
}

void GameLayer::showBuyResult() {
    auto& purchases = DataManager::currentUser()->getSuccessIAPTransactions();
    const auto unseen = std::ranges::find_if(purchases, [](const auto& purchase) { return !purchase->getHandled(); });
    if (unseen == purchases.end()) {
        // The search found no unhandled entry, so emptying the list loses nothing the player has
        // yet to see.
        purchases.clear();
        prepareGame();
        return;
    }
    IAPTransaction* purchase = *unseen;
    // Marked before the dialog opens, because the next call searches from the front again and
    // would otherwise find this purchase once more.
    purchase->setHandled(true);
    showPurchaseResult(true, purchase->getProduct(), purchase->getQuantity(), [this] { showBuyResult(); });
}

void GameLayer::showBuySuccess(VLEvent* event) {
    auto* purchase = event->getUserData<IAPTransaction>();
    if (!purchase || isShopOpen()) return;
    // Without the mark, showBuyResult() would show the same purchase a second time.
    purchase->setHandled(true);
    showPurchaseResult(true, purchase->getProduct(), purchase->getQuantity());
}

void GameLayer::showBuyFail(VLEvent* event) {
    auto* product = event->getUserData<IAPProduct>();
    if (product && !isShopOpen()) showPurchaseResult(false, product, 1);
}

}  // namespace game
