#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace vantrel2d {

/// Facts about the device that the Java side knows. A method that it lacks gives false or 0.
class VLDeviceHelper_Android {
public:
    VLDeviceHelper_Android() = delete;

    static bool isChineseTraditionalSystem();
    static bool isAndroidCutoutEnabled();
    /// The part of the visible area that no cut-out covers, in design units.
    static engine::Rect getAnroidSafeAreaRect();
    static float getDeviceFPS();
    static int getSDKVersion();
};

/// Facts about the device, whatever the platform.
class VLDeviceHelper : public VLDeviceHelper_Android {
public:
    static constexpr int kPlatformAndroid = 100;
    static constexpr int kPlatformIOS = 200;
    static constexpr int kMarketGooglePlay = 100;
    static constexpr int kDeviceAndroid = 100;

    static int getPlatform() { return kPlatformAndroid; }
    static int getMarket() { return kMarketGooglePlay; }
    static std::string getMarketName() { return "GooglePlay"; }
    static int getDevice() { return kDeviceAndroid; }
    static bool isIOSSystemVersionEqualOrNewer(const std::string& /*version*/) { return false; }
};

}  // namespace vantrel2d
