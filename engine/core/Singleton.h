#pragma once

#include <atomic>
#include <mutex>

namespace engine {

namespace detail {

std::recursive_mutex& singletonMutex();
void addSingleton(void (*destroy)());

template <class T>
struct SingletonSlot {
    static inline std::atomic<T*> ready = nullptr;
    static inline T* constructed = nullptr;  // seen only by the thread that is initialising or destroying it

    static T& build() {
        const std::lock_guard lock(singletonMutex());
        if (constructed) return *constructed;
        constructed = new T();
        if constexpr (requires { constructed->init(); }) constructed->init();
        addSingleton(&destroy);
        ready.store(constructed, std::memory_order_release);
        return *constructed;
    }

    static void destroy() {
        delete constructed;
        constructed = nullptr;
        ready.store(nullptr, std::memory_order_release);
    }
};

}  // namespace detail

/// The one object of its class, built on first use from any thread. A public `init()` is called after the
/// constructor, and unlike the constructor may reach the object through this function again.
template <class T>
T& singleton() {
    T* object = detail::SingletonSlot<T>::ready.load(std::memory_order_acquire);
    return object ? *object : detail::SingletonSlot<T>::build();
}

/// That object if it has been built, else null: for destructors, which should not bring one back to life.
template <class T>
T* existingSingleton() {
    return detail::SingletonSlot<T>::ready.load(std::memory_order_acquire);
}

/// Drains the pool and destroys every singleton, the newest first, which leaves the process as it was at its start.
void destroySingletons();

}  // namespace engine
