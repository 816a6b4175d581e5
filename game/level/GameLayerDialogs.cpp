// The way from a level to each dialog, and to the home screen.

#include "game/board/CandyLayer.h"
#include "game/data/level/GameData.h"
#include "game/dialogs/level/ExitGameAlert.h"
#include "game/dialogs/level/FailAlert.h"
#include "game/dialogs/level/OutOfMovesAlert.h"
#include "game/dialogs/level/PlayOnAlert.h"
#include "game/dialogs/level/WinAlert.h"
#include "game/dialogs/settings/GDPRAlert.h"
#include "game/home/BuildMainLayer.h"
#include "game/level/GameLayer.h"
#include "game/store/BuyPropAlert.h"
#include "game/store/BuyResultAlert.h"
#include "game/store/ShopAlert.h"

namespace game {

// Opens the dialogs of a level and turns their dismissal into calls back to it. Each callback is
// set before its dialog is shown. The offer of more moves takes the longest way: offerMoreMoves()
// picks the dialog, and outOfMovesAlertDismissed() reads the player's choice from it and goes on
// to declinePlayOn(), playOn() or playOnNew().
void GameLayer::askConsent(const std::function<void()>& then) {
    auto* consent = make<GDPRAlert>(false);
    consent->didDismissCallback = then;
    consent->showInNode(this);
}

void GameLayer::showPurchaseResult(bool success, IAPProduct* product, int quantity, const std::function<void()>& then) {
    auto* result = make<BuyResultAlert>(success, product, quantity);
    // Without a follow-up the dialog's callback is left untouched instead of being set to an empty
    // function.
    if (then) result->didDismissCallback = then;
    result->showInNode(this);
}

// With no dialog open the cast gets null and gives null, so the answer is false.
bool GameLayer::isShopOpen() const { return dynamic_cast<ShopAlert*>(AlertBase::shownIn(this)) != nullptr; }

void GameLayer::offerBooster(BoostID booster) {
    auto* offer = make<BuyPropAlert>(booster);
    offer->setGameData(gameData.get());
    // The counts are refreshed however the offer ended, bought or not.
    offer->didDismissCallback = [this] { refreshPropNum(); };
    offer->showInNode(this);
}

void GameLayer::offerMoreMoves() {
    // Both offers share this base type, so one callback serves either of them.
    MoreMovesAlert* offer = nullptr;
    if (gameData->getPlayOnNew()) {
        offer = make<PlayOnAlert>(gameData.get());
    } else {
        offer = make<OutOfMovesAlert>(gameData.get());
    }
    // An offer that could not be made is one that was declined, so that the level still ends.
    if (!offer) return declinePlayOn();
    offer->didDismissCallback = [this](VLAlertBase* dialog) { outOfMovesAlertDismissed(dialog); };
    offer->showInNode(this, VLAlertBase::Animation::Drop);
}

void GameLayer::outOfMovesAlertDismissed(VLAlertBase* dialog) {
    const auto* offer = dynamic_cast<MoreMovesAlert*>(dialog);
    if (!offer) return;
    if (!offer->getIsPlayOn()) {
        // A dialog that was neither accepted nor closed by the player changes nothing here; the
        // level is given up only when the close flag is set.
        if (offer->getIsClose()) declinePlayOn();
    } else if (const auto* older = dynamic_cast<const OutOfMovesAlert*>(offer)) {
        playOn(older->getIsVideoPlayOn());
    } else if (const auto* newer = dynamic_cast<const PlayOnAlert*>(offer)) {
        playOnNew(newer->getVideoWatchedCount());
    }
}

// The argument is the number of offers taken before this one, since playOn() raises the count
// afterwards. The moves are set, not added, and are granted even when there is no board to take
// the items.
void GameLayer::grantOlderOffer(int playOnCount) {
    gameData->setMoves(OutOfMovesAlert::getAddMoves(playOnCount));
    CandyLayer* board = getPlayingCandyLayer();
    if (!board) return;
    for (const auto& [item, count] : OutOfMovesAlert::getAddItems(playOnCount)) board->placePlayOnItem(item, count);
}

void GameLayer::askToLeave(const std::function<void()>& leave) {
    auto* question = make<ExitGameAlert>(gameData.get());
    if (!question) return;
    // The function is copied into the callback, because the caller's reference may be gone by the
    // time the player answers.
    question->didDismissCallback = [question, leave] {
        if (question->getIsExit()) leave();
    };
    question->showInNode(this);
}

void GameLayer::openWinDialog() {
    if (auto* dialog = make<WinAlert>(gameData.get())) dialog->showInNode(this);
}

void GameLayer::openFailDialog() {
    if (auto* dialog = make<FailAlert>(gameData.get())) dialog->showInNode(this);
}

void GameLayer::goHome() { BuildMainLayer::goHome(); }

}  // namespace game
