#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// An object that lives as long as someone holds a count on it. It starts with one, which `make` hands to the pool.
/// Counted classes may also be used by value: a copy starts afresh, and assignment leaves the count alone.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) noexcept {}
    Ref& operator=(const Ref&) noexcept { return *this; }
    virtual ~Ref() = default;

    void retain() const noexcept { ++referenceCount; }
    void release() const noexcept {
        if (--referenceCount == 0) destroy();
    }
    /// Gives up one count when the calling thread's pool is next drained.
    void autorelease() const;
    int getReferenceCount() const noexcept { return referenceCount; }

private:
    template <class T>
    friend class WeakPtr;

    void destroy() const noexcept;
    std::weak_ptr<void> lifetime() const;

    mutable int referenceCount = 1;
    mutable std::shared_ptr<void> lifeToken;  // made for the first WeakPtr; its end tells them all
};

/// Releases all that the calling thread has autoreleased. The director does this at the end of each step.
void drainPool();

/// Releases what the calling thread autoreleases during this object's life, for work done outside the steps.
class PoolScope {
public:
    PoolScope();
    ~PoolScope();
    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;

private:
    std::size_t mark;
};

/// Keeps a counted object alive. It converts to and from a plain pointer, which only borrows.
/// T may be incomplete wherever no object is put in: a header needs only its forward declaration.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) noexcept {}
    RefPtr(T* target) noexcept : object(target), counted(target) { hold(); }
    RefPtr(const RefPtr& other) noexcept : object(other.object), counted(other.counted) { hold(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other)
    noexcept : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted) counted->release();
    }

    /// Takes the new object before it lets go of the old one.
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const noexcept { return object; }
    T* operator->() const noexcept { return object; }
    T& operator*() const noexcept { return *object; }
    operator T*() const noexcept { return object; }

    void reset() noexcept { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

private:
    void hold() const noexcept {
        if (counted) counted->retain();
    }

    T* object = nullptr;
    const Ref* counted = nullptr;  // the same object, reached without knowing T or walking its virtual bases
};

/// Watches a counted object without keeping it alive.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* target) : object(target) {
        if (target) lifetime = target->Ref::lifetime();
    }

    /// Null once the object has been destroyed.
    T* get() const noexcept { return lifetime.expired() ? nullptr : object; }

private:
    T* object = nullptr;
    std::weak_ptr<void> lifetime;
};

/// Builds a counted object and returns it autoreleased. A class with a public `bool init(args...)` is
/// default-constructed and then initialised, and null is returned if that fails; any other gets the arguments in its
/// constructor.
template <class T, class... Args>
T* make(Args&&... args) {
    constexpr bool hasInit = requires(T & object) {
        T();
        { object.init(std::forward<Args>(args)...) } -> std::same_as<bool>;
    };
    if constexpr (hasInit) {
        T* object = new T();
        object->Ref::autorelease();
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    } else {
        T* object = new T(std::forward<Args>(args)...);
        object->Ref::autorelease();
        return object;
    }
}

/// Constructs a counted object that only the returned pointer holds, bypassing the pool.
template <class T, class... Args>
RefPtr<T> makeOwned(Args&&... args) {
    RefPtr<T> owner(new T(std::forward<Args>(args)...));
    owner->Ref::release();
    return owner;
}

}  // namespace engine
