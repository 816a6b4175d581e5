#pragma once

#include <string>

namespace vantrel2d {

/// The framework's name and version.
inline const char* Vantrel2DVersion() { return "Vantrel2D 1.3.0"; }

/// Where the contact e-mail goes: a build setting.
extern const char* const kContactEmail;

/// App and store actions that the Java side carries out. A method that it lacks does nothing, or gives false or the
/// empty text.
class VLAppHelper_Android {
public:
    VLAppHelper_Android() = delete;

    static std::string appVersion();
    static std::string appName();

    static void openInAppUrl(const std::string& url);
    static bool isSupportInAppReview();
    static void tryToOpenInAppReview();
    static void showStoreRate();
    static void showStore(const std::string& appId, const std::string& marketId);

    static bool isInstalledApp(const std::string& packageName);
    static void openInstalledApp(const std::string& packageName);

    /// Opens the mail composer with a message to the game's support.
    static void showContactEmail();
    /// Leaves the app; only the first call counts.
    static void exitGame();
};

/// App and store actions, whatever the platform.
class VLAppHelper : public VLAppHelper_Android {
public:
    /// Opens the address outside the app.
    static void openUrl(const std::string& url);
    /// Android has no way to mail levels.
    static void sendLevelsEmail() {}
};

}  // namespace vantrel2d
