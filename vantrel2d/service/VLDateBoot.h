#pragma once

#include "engine/bridge/Bridge.h"
#include "engine/core/Ref.h"

namespace vantrel2d {

/// Asks the Java side for the time since boot.
class VLDateBoot_Android {
public:
    VLDateBoot_Android() = delete;

    static double getSystemRealUpTime() {
        return engine::callJava<double>("Vantrel2D/Date/VLDateBoot", "getSystemRealUpTime", "()D");
    }
};

/// A reading of the seconds since the device booted: the one clock that the player cannot set.
class VLDateBoot final : public engine::Ref {
public:
    static VLDateBoot* now() { return engine::make<VLDateBoot>(); }

    double getSeconds() const { return seconds; }

private:
    double seconds = VLDateBoot_Android::getSystemRealUpTime();
};

}  // namespace vantrel2d
