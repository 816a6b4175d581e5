#pragma once

#include <jni.h>

#include "engine/bridge/Bridge.h"

namespace host::jni {

/// The bridge over a real Java machine, for the threads that belong to it.
class JniBridge final : public engine::Bridge {
public:
    explicit JniBridge(JavaVM* machine) : machine(machine) {}

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

private:
    JavaVM* machine;
};

}  // namespace host::jni
