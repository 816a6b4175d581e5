/*
 * Keeps the host's bridge in one atomic pointer, which a call reads once; while it is null, calls
 * give nothing.
 */
#include "engine/bridge/Bridge.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<Bridge*> hostBridge = nullptr;

}  // namespace

void setBridge(Bridge* bridge) { hostBridge = bridge; }

std::optional<JavaValue> callBridge(const JavaCall& call) {
    Bridge* bridge = hostBridge;
    return bridge ? bridge->call(call) : std::nullopt;
}

}  // namespace engine
