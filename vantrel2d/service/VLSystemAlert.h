#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace vantrel2d {

class VLSystemAlert;

/// One answer that a system alert offers.
class VLSystemAlertButton final : public engine::Ref {
public:
    using Callback = std::function<void(VLSystemAlert*, VLSystemAlertButton*)>;

    explicit VLSystemAlertButton(std::string title, Callback function = {})
        : title(std::move(title)), function(std::move(function)) {}

    const std::string& getTitle() const { return title; }
    void callback(VLSystemAlert* alert, VLSystemAlertButton* button) const {
        if (function) function(alert, button);
    }

private:
    std::string title;
    Callback function;
};

/// An alert that the operating system shows. Once shown, it is kept alive until the player answers.
class VLSystemAlert final : public engine::Ref {
public:
    VLSystemAlert(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {}

    void addButton(const std::string& buttonTitle, const VLSystemAlertButton::Callback& callback = {});
    void addButton(VLSystemAlertButton* button);
    void show();

    const std::string& getTitle() const { return title; }
    const std::string& getMessage() const { return message; }
    const std::vector<engine::RefPtr<VLSystemAlertButton>>& getButtons() const { return buttons; }
    /// Null for an index out of range.
    VLSystemAlertButton* getButton(int index) const;

private:
    std::string title;
    std::string message;
    std::vector<engine::RefPtr<VLSystemAlertButton>> buttons;
};

/// Shows alerts through the Java side, and takes its answers.
class VLSystemAlertHelper_Android {
public:
    VLSystemAlertHelper_Android() = delete;

    static void showAlert(VLSystemAlert* alert);
    /// Runs the button's callback and forgets the alert, so each is answered once.
    static void answerAlert(int alertId, int buttonIndex);
};

}  // namespace vantrel2d
