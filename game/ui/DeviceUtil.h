#pragma once

namespace game {

inline constexpr float kAlertScaleForiPad = 0.7f;

/// Tells squat screens from tall ones.
class DeviceUtil {
public:
    DeviceUtil() = delete;

    static bool isScaleForPad();
    /// The scale of dialogs and their counters.
    static float getAlertScaleForPad() { return isScaleForPad() ? kAlertScaleForiPad : 1; }
};

}  // namespace game
