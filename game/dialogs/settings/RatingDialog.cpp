/*
 * Holds the three ways in which a step of a rating prompt ends: closed outright, replaced by a
 * further step, or left for the store.
 */
#include "game/dialogs/settings/RatingDialog.h"

#include <utility>

#include "game/app/SoundManager.h"
#include "vantrel2d/service/VLAppHelper.h"
#include "vantrel2d/service/VLDeviceHelper.h"

namespace game {

void RatingDialog::closeAction() {
    SoundManager::playButtonEffect();
    dismiss();
}

void RatingDialog::goOnWith(RatingDialog* next) {
    if (!next) return;
    // The exchange empties this step's callbacks, so they cannot fire here as well as at the end
    // of the next step.
    next->willDismissCallback = std::exchange(willDismissCallback, {});
    next->didDismissCallback = std::exchange(didDismissCallback, {});
    pushAlert(next);
}

void RatingDialog::leaveForTheStore() {
    const bool hasInAppReview = VLDeviceHelper::isIOSSystemVersionEqualOrNewer("10.3");
    onNextStep(this, hasInAppReview ? VLAppHelper::tryToOpenInAppReview : VLAppHelper::showStoreRate);
    dismiss();
}

}  // namespace game
