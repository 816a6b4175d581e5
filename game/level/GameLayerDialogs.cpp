// The way from a level to each dialog, and to the home screen.

#include "game/app/LoadingCloud.h"
#include "game/dialogs/settings/GDPRAlert.h"
#include "game/level/GameLayer.h"

namespace game {

void GameLayer::askConsent(const std::function<void()>& then) {
    auto* consent = make<GDPRAlert>(false);
    consent->didDismissCallback = then;
    consent->showInNode(this);
}

void GameLayer::showPurchaseResult(bool /*success*/, IAPProduct* /*product*/, int /*quantity*/,
                                   const std::function<void()>& then) {
    if (then) then();
}

bool GameLayer::isShopOpen() const { return false; }

void GameLayer::offerBooster(BoostID /*booster*/) {}

void GameLayer::offerMoreMoves() {}

void GameLayer::grantOlderOffer(int /*playOnCount*/) {}

void GameLayer::askToLeave(const std::function<void()>& /*leave*/) {}

void GameLayer::openWinDialog() {}

void GameLayer::openFailDialog() {}

void GameLayer::goHome() { LoadingCloud::goTo({}); }

}  // namespace game
