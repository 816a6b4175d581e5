#pragma once

#include "game/ui/Sheets.h"

namespace game {

/// Of the settings dialog, its rows and the personalised-ads page.
inline constexpr Sheet kSettingsSheet{"AlertLayer/Other/SettingAlert"};

}  // namespace game
