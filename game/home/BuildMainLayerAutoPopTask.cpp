/*
 * Opens one queued dialog on the home screen, notes in the player's data that it was shown, and
 * reports back when it is over. doTask() builds the dialog for its type, hangs the report on its
 * dismissal and shows it. The room bonus goes its own way, through a layer of the home screen
 * instead of a dialog. Each of these paths ends in finish(), which the queue depends on to move
 * on.
 */
#include "game/home/BuildMainLayerAutoPopTask.h"

#include "engine/action/Actions.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/settings/GDPRAlert.h"
#include "game/dialogs/settings/InviteRateAlert.h"
#include "game/dialogs/settings/PersonalizedAdsAlert.h"
#include "game/dialogs/settings/UpdateAlert.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/dialogs/NotEnoughSilverAlert.h"
#include "game/home/dialogs/UnlockNewRoomAlert.h"
#include "game/home/room/ShowBoxBonusLayer.h"
#include "game/store/BuyResultAlert.h"
#include "game/store/PigAlert.h"
#include "game/store/PigUnlockAlert.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/roulette/RouletteAlert.h"

namespace game {

void BuildMainLayerAutoPopTask::doTask(BuildMainLayer* home) {
    if (!home) return;
    if (type == Type::RoomBonus) return openRoomBonus(home);
    AlertBase* dialog = makeDialog(home);
    // A task with nothing to open still reports, or the queue would wait for it for ever.
    if (!dialog) return finish();

    // The dialog holds a reference to the task, which keeps it alive until the report even if the
    // queue lets go of it. The home screen is held by a plain pointer and must outlive the dialog.
    dialog->didDismissCallback = [task = RefPtr(this), home](VLAlertBase* closed) {
        // It has only made way for another dialog, and will be back.
        if (closed && closed->isPushedBack()) return;
        if (task->endsWithRewards())
            home->runAction(after(1, [task] { task->finish(); }));
        else
            task->finish();
    };
    dialog->showInNode(home);
    noteShown();
}

AlertBase* BuildMainLayerAutoPopTask::makeDialog(BuildMainLayer* home) const {
    UserData* user = DataManager::currentUser();
    switch (type) {
        case Type::InviteRate: return make<InviteRateAlert>();
        case Type::BuyResult:
            // A result can come without its order; the alert then gets no product and a quantity
            // of 1.
            if (!resultIAPTransaction) return make<BuyResultAlert>(buySuccess, nullptr, 1);
            return make<BuyResultAlert>(buySuccess, resultIAPTransaction->getProduct(),
                                        resultIAPTransaction->getQuantity());
        case Type::Consent: {
            auto* consent = make<GDPRAlert>(false);
            // Hooked to the start of the closing, so the controls that init() hid are back by the
            // time the queue moves on. didDismissCallback stays free for doTask().
            consent->willDismissCallback = [home] { home->setControlsVisible(true); };
            return consent;
        }
        case Type::DailyBonus: return make<DailyBonusAlert>();
        case Type::UpdateReward: return make<UpdateAlert>(true);
        case Type::UpdateOffer: return make<UpdateAlert>(false);
        case Type::PigUnlock: return make<PigUnlockAlert>(false);
        case Type::PigFull: return make<PigAlert>();
        case Type::AllLevelsPassed: return make<NotEnoughSilverAlert>(true);
        case Type::Roulette: return make<RouletteAlert>();
        case Type::NewRoom:
            // The room is the one that the career data marks for a red dot.
            return make<UnlockNewRoomAlert>(user->getRoomData(user->getCareerData()->getShowRoomReddot()));
        case Type::PersonalizedAds:
            return make<PersonalizedAdsAlert>(PersonalizedAdsAlert::PersonalizedAdsType::Invitation);
        // doTask() sends this type to openRoomBonus() before it gets here. A null result would
        // merely finish the task.
        case Type::RoomBonus: break;
    }
    return nullptr;
}

// Runs after the dialog is shown, so a task that opened nothing leaves no mark. An order is marked
// as handled here for the same reason: its result has then been told. Types under default keep no
// record.
void BuildMainLayerAutoPopTask::noteShown() const {
    UserData* user = DataManager::currentUser();
    switch (type) {
        case Type::InviteRate:
            user->setLastAutoPopRateTime(currentTime());
            user->setLastAutoPopRateLevel(user->getUnlockLevel());
            user->setAutoPopRateCount(user->getAutoPopRateCount() + 1);
            break;
        case Type::BuyResult:
            if (resultIAPTransaction) resultIAPTransaction->setHandled(true);
            break;
        case Type::DailyBonus: user->setLatestAutoPopDailyBonusTime(currentTime()); break;
        case Type::UpdateOffer: DataManager::sharedAppInfo()->getAppUpdate()->didAutoPopUpdateAlert(); break;
        case Type::PigFull: user->getPigData()->setLastAutoPopFullTime(currentTime()); break;
        case Type::Roulette: user->setLatestAutoPopRouletteTime(currentTime()); break;
        case Type::PersonalizedAds: DataManager::sharedAppInfo()->addAutoPopupUMPConsentTimes(); break;
        default: break;
    }
}

bool BuildMainLayerAutoPopTask::endsWithRewards() const {
    return type == Type::DailyBonus || type == Type::UpdateReward || type == Type::Roulette;
}

void BuildMainLayerAutoPopTask::openRoomBonus(BuildMainLayer* home) {
    home->showBonusBoxAni();
    ShowBoxBonusLayer* box = home->getShowBoxBonusLayer();
    // A step without rewards opens no layer, and so there is no closing to wait for.
    if (!box) return finish();
    box->closeCallback = [task = RefPtr(this), home] {
        // The task reports first and the bonus is claimed after. The captured reference keeps the
        // task alive through both.
        task->finish();
        home->claimBuildBonus();
    };
}

void BuildMainLayerAutoPopTask::finish() {
    // The callback is emptied before it is called, so a second finish() does nothing, and a
    // callback that comes back to this task cannot run twice.
    if (const auto finished = std::exchange(finishCallback, nullptr)) finished(this);
}

}  // namespace game
