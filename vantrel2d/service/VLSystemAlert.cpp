#include "vantrel2d/service/VLSystemAlert.h"

#include <map>

#include "engine/bridge/Bridge.h"
#include "engine/core/Singleton.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {
namespace {

/// The alerts that wait for the player's answer.
struct OpenAlerts {
    std::map<int, RefPtr<VLSystemAlert>> byId;
    int nextId = 0;
};

}  // namespace

void VLSystemAlert::addButton(const std::string& buttonTitle, const VLSystemAlertButton::Callback& callback) {
    buttons.push_back(makeOwned<VLSystemAlertButton>(buttonTitle, callback));
}

void VLSystemAlert::addButton(VLSystemAlertButton* button) {
    if (button) buttons.emplace_back(button);
}

VLSystemAlertButton* VLSystemAlert::getButton(int index) const {
    return index >= 0 && index < std::ssize(buttons) ? buttons[index].get() : nullptr;
}

void VLSystemAlert::show() { VLSystemAlertHelper_Android::showAlert(this); }

void VLSystemAlertHelper_Android::showAlert(VLSystemAlert* alert) {
    if (!alert) return;
    std::vector<std::string> titles;
    for (const auto& button : alert->getButtons()) titles.push_back(button->getTitle());

    // The answer is queued for a later step, so it cannot arrive before the alert is registered.
    auto& open = singleton<OpenAlerts>();
    if (tryCallJava("Vantrel2D/Utility/VLSystemAlertHelper", "showAlert",
                    "(ILjava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V", open.nextId, alert->getTitle(),
                    alert->getMessage(), titles)) {
        open.byId[open.nextId++] = alert;
    }
}

void VLSystemAlertHelper_Android::answerAlert(int alertId, int buttonIndex) {
    const auto entry = singleton<OpenAlerts>().byId.extract(alertId);
    if (!entry) return;
    VLSystemAlert* alert = entry.mapped();
    if (VLSystemAlertButton* button = alert->getButton(buttonIndex)) button->callback(alert, button);
}

}  // namespace vantrel2d
