#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace vantrel2d {

/// One posted event: a name and, perhaps, an object.
class VLEvent final : public engine::Ref {
public:
    explicit VLEvent(std::string name, engine::Ref* userData = nullptr) : name(std::move(name)), userData(userData) {}

    const std::string& getName() const { return name; }
    engine::Ref* getUserData() const { return userData; }
    /// The user data when it is a T, else null.
    template <class T>
    T* getUserData() const {
        return dynamic_cast<T*>(userData.get());
    }

private:
    std::string name;
    engine::RefPtr<engine::Ref> userData;
};

using VLEventCallback = std::function<void(VLEvent*)>;

/// One registration. It does not keep its target alive, and falls silent when the target is destroyed.
class VLEventListener final : public engine::Ref {
public:
    VLEventListener(std::string eventName, engine::Ref* target, VLEventCallback function);

    void callback(VLEvent* event) const;
    const std::string& getEventName() const { return eventName; }
    engine::Ref* getTarget() const { return target; }
    bool isTargetAlive() const { return liveTarget.get() != nullptr; }

private:
    std::string eventName;
    engine::Ref* target;
    engine::WeakPtr<engine::Ref> liveTarget;
    VLEventCallback function;
};

/// A change of the listeners that waits for the end of a dispatch.
class VLEventListenerHandler final : public engine::Ref {
public:
    enum class HandleAction { Add = 0, Remove = 1 };

    /// Without a name and a target there is no listener, and a removal is of everything.
    VLEventListenerHandler(HandleAction action, const std::string& eventName, engine::Ref* target,
                           VLEventCallback callback);

    HandleAction getAction() const { return action; }
    const std::shared_ptr<VLEventListener>& getListener() const { return listener; }

private:
    HandleAction action;
    std::shared_ptr<VLEventListener> listener;
};

/// The bus of named events. Listeners are called at once, on the posting thread, in the order of their registration.
///
/// Listeners may post, add and remove. Additions and removals take effect when the outermost dispatch ends, so a
/// removed listener still hears the current event, unless its target has been destroyed.
///
///     VLEventCenter::sharedInstance()->addListener(kEventAlertWillShow, this, [this] { hideButtons(); });
class VLEventCenter final : public engine::Ref {
public:
    ~VLEventCenter() override;
    static VLEventCenter* sharedInstance();

    /// The listener lasts until it is removed or its target is destroyed. A null target or an empty name is ignored.
    void addListener(const std::string& eventName, engine::Ref* target, VLEventCallback callback);
    template <std::invocable<> Callback>
    void addListener(const std::string& eventName, engine::Ref* target, Callback callback) {
        addListener(eventName, target, [callback](VLEvent*) mutable { callback(); });
    }

    /// Removes the target's listeners of one name, or of every name.
    void removeListener(const std::string& eventName, engine::Ref* target);
    void removeListener(engine::Ref* target) { removeListener({}, target); }
    void removeAllListeners();

    void postEvent(const std::string& eventName, engine::Ref* userData = nullptr);
    void postEvent(VLEvent* event);

    /// Queues a change until the next one is made or the next dispatch ends.
    void addListenerHandler(VLEventListenerHandler* handler);

private:
    /// Dispatches on several threads share the listeners, so their count must be atomic.
    using Listeners = std::vector<std::shared_ptr<VLEventListener>>;

    void change(VLEventListenerHandler::HandleAction action, const std::string& eventName, engine::Ref* target,
                VLEventCallback callback);
    // These run with the mutex held. What they drop is handed out, to be destroyed once it is free again.
    void checkHandleListeners(Listeners& dropped);
    void forceAddListener(const std::shared_ptr<VLEventListener>& listener, Listeners& dropped);
    void forceRemoveListenerForTarget(const std::string& eventName, const engine::Ref* target, Listeners& dropped);

    std::mutex mutex;
    std::map<std::string, Listeners> listeners;
    std::vector<VLEventListenerHandler> pending;
    bool dispatching = false;
};

}  // namespace vantrel2d
