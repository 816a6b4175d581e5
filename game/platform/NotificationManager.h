#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace vantrel2d {
class VLDate;
}

namespace game {

/// Names a kind of local notification.
enum class NotificationID {};

/// The front for local notifications. This platform has none.
class NotificationManager {
public:
    static void init() {}
    static void clearBadgeNumber() {}
    static bool hasPermission(bool /*flag*/) { return false; }
    static void requestPermission(bool /*flag*/) {}
    static void scheduleNotification(const VLDate* /*date*/, NotificationID, std::string_view /*text*/, bool /*flag*/) {
    }
    static void scheduleNotification(double /*seconds*/, NotificationID, std::string_view /*text*/, bool /*flag*/) {}
    static void cancelNotification(NotificationID) {}
    static void cancelAllNotifications() {}
};

/// Where a platform with notifications would report back.
class NotificationCallback {
public:
    static void didRequestPermission(bool /*granted*/) {}
    static void didRequestPermissionFailed() {}
    static void didLaunchAppWithNotification(NotificationID) {}
};

}  // namespace game
