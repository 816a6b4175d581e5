#pragma once

#include <string>

/// What the host may ask of the framework, from any thread.
namespace vantrel2d::hostcalls {

/// VLLocalizedString.jniGetLocalizedString: answers at once. An empty table name selects the default table.
std::string getLocalizedString(const std::string& key, const std::string& table);

/// VLSystemAlertHelper.jniAlertCallback: the player chose a button of a system alert. Handled in the next step.
void alertCallback(int alertId, int buttonIndex);

/// VLAppHelper.jniExitGame: ends the main loop in the next step.
void exitGame();

}  // namespace vantrel2d::hostcalls
