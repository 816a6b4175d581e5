/*
 * Hands the host's requests to the framework: a text is looked up at once on the calling thread,
 * while an alert's answer and a request to quit are posted to the main thread.
 */
#include "vantrel2d/service/HostCalls.h"

#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLLocalizedString.h"
#include "vantrel2d/service/VLSystemAlert.h"

namespace vantrel2d::hostcalls {

std::string getLocalizedString(const std::string& key, const std::string& table) { return localizedText(key, table); }

void alertCallback(int alertId, int buttonIndex) {
    postToMainThread([=] { VLSystemAlertHelper_Android::answerAlert(alertId, buttonIndex); });
}

void exitGame() {
    postToMainThread([] { director().requestQuit(); });
}

}  // namespace vantrel2d::hostcalls
