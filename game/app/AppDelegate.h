#pragma once

#include "game/Prelude.h"

namespace game {

/// Where the host hands control to the game: at the start, and whenever the app leaves or regains the screen.
class AppDelegate {
public:
    AppDelegate() = default;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    /// Ends the game without saving, and leaves the process ready to start it again.
    ~AppDelegate();

    /// Sets the engine up for this game and this screen, without showing anything.
    void configureEngine();
    /// Configures the engine and shows the splash, which loads everything else.
    bool applicationDidFinishLaunching();

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    /// For hosts that report a passing loss of focus.
    void applicationWillResignActive();
    void applicationDidBecomeActive();

    /// There are no local notifications on this platform.
    void scheduleNotifications() {}

private:
    void setSupportLanguage();
    void setSupportResolutions();
    void fitResolution();
};

}  // namespace game
