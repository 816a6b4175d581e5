/*
 * Defines the archive key from the build settings, in one place.
 */
#include "game/config/ConfigConstants.h"

#include "engine/core/BuildSettings.h"

namespace game {

const char* const kGameEncryptKey = settings::kDataKey;

}  // namespace game
