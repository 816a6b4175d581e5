/*
 * Counts a screen as squat when its portrait ratio is above 0.7.
 */
#include "game/ui/DeviceUtil.h"

#include "game/Prelude.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {

bool DeviceUtil::isScaleForPad() { return VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > 0.7f; }

}  // namespace game
