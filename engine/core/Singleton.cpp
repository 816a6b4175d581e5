#include "engine/core/Singleton.h"

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {

using Destroy = void (*)();

std::vector<Destroy>& destroyers() {
    static std::vector<Destroy> list;
    return list;
}

Destroy takeNewest() {
    const std::lock_guard lock(detail::singletonMutex());
    if (destroyers().empty()) return nullptr;
    const Destroy newest = destroyers().back();
    destroyers().pop_back();
    return newest;
}

}  // namespace

std::recursive_mutex& detail::singletonMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::addSingleton(Destroy destroy) { destroyers().push_back(destroy); }

void destroySingletons() {
    drainPool();
    // The lock is not held meanwhile: a singleton may join a worker that is just asking for another.
    while (const Destroy destroy = takeNewest()) {
        destroy();
        drainPool();
    }
}

}  // namespace engine
