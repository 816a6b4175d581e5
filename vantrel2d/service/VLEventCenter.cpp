/*
 * Delivers named events to registered callbacks while shielding the delivery from changes made
 * during it. Each addition or removal is queued in pending; change() applies the queue at once
 * when no dispatch is running, and otherwise leaves it to the end of the outermost one. The mutex
 * guards listeners, pending and dispatching, but is free while callbacks run, so these may call
 * back into the center without deadlock.
 */
#include "vantrel2d/service/VLEventCenter.h"

#include "engine/core/Singleton.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

using HandleAction = VLEventListenerHandler::HandleAction;

VLEventListener::VLEventListener(std::string eventName, Ref* target, VLEventCallback function)
    : eventName(std::move(eventName)), target(target), liveTarget(target), function(std::move(function)) {}

void VLEventListener::callback(VLEvent* event) const {
    if (function && isTargetAlive()) function(event);
}

VLEventListenerHandler::VLEventListenerHandler(HandleAction action, const std::string& eventName, Ref* target,
                                               VLEventCallback callback)
    : action(action) {
    if (target || !eventName.empty())
        listener = std::make_shared<VLEventListener>(eventName, target, std::move(callback));
}

VLEventCenter::~VLEventCenter() {
    // A callback may hold the last reference to an object that removes its own listeners as it goes.
    removeAllListeners();
}

VLEventCenter* VLEventCenter::sharedInstance() { return &singleton<VLEventCenter>(); }

void VLEventCenter::addListener(const std::string& eventName, Ref* target, VLEventCallback callback) {
    if (target && !eventName.empty()) change(HandleAction::Add, eventName, target, std::move(callback));
}

// An empty name with a target matches that target under every name.
void VLEventCenter::removeListener(const std::string& eventName, Ref* target) {
    if (target) change(HandleAction::Remove, eventName, target, {});
}

void VLEventCenter::removeAllListeners() { change(HandleAction::Remove, {}, nullptr, {}); }

void VLEventCenter::addListenerHandler(VLEventListenerHandler* handler) {
    const std::lock_guard lock(mutex);
    if (handler) pending.push_back(*handler);
}

void VLEventCenter::postEvent(const std::string& eventName, Ref* userData) {
    postEvent(makeOwned<VLEvent>(eventName, userData));
}

void VLEventCenter::postEvent(VLEvent* event) {
    if (!event) return;
    // Both lists are declared before the lock, so they are destroyed after it is released. A
    // callback's captured objects may then call the center from their destructors.
    Listeners snapshot;
    Listeners dropped;
    std::unique_lock lock(mutex);
    const auto found = listeners.find(event->getName());
    // Leaves before a dispatch is marked, so queued changes stay queued.
    if (found == listeners.end()) return;
    snapshot = found->second;
    // Only the call that finds the flag unset will clear it. A post from within a callback, or
    // from another thread meanwhile, counts as nested and applies no changes.
    const bool outermost = !std::exchange(dispatching, true);
    lock.unlock();

    for (const auto& listener : snapshot) listener->callback(event);

    if (!outermost) return;
    lock.lock();
    dispatching = false;
    checkHandleListeners(dropped);
}

void VLEventCenter::change(HandleAction action, const std::string& eventName, Ref* target, VLEventCallback callback) {
    Listeners dropped;
    const std::lock_guard lock(mutex);
    pending.emplace_back(action, eventName, target, std::move(callback));
    if (!dispatching) checkHandleListeners(dropped);
}

void VLEventCenter::checkHandleListeners(Listeners& dropped) {
    // Takes the whole queue and leaves pending empty, going through the changes in the order they
    // were made, so an add followed by a remove leaves nothing registered.
    for (const VLEventListenerHandler& handler : std::exchange(pending, {})) {
        const auto& listener = handler.getListener();
        // The extra reference keeps the listener from dying with its handler at the end of this
        // loop, where the mutex is still held.
        dropped.push_back(listener);
        if (handler.getAction() == HandleAction::Add) {
            forceAddListener(listener, dropped);
        } else if (handler.getAction() == HandleAction::Remove) {
            forceRemoveListenerForTarget(listener ? listener->getEventName() : std::string(),
                                         listener ? listener->getTarget() : nullptr, dropped);
        }
    }
}

void VLEventCenter::forceAddListener(const std::shared_ptr<VLEventListener>& listener, Listeners& dropped) {
    if (!listener || !listener->isTargetAlive() || listener->getEventName().empty()) return;
    // No listener has a null target, so this only sweeps out those whose targets have died.
    forceRemoveListenerForTarget(listener->getEventName(), nullptr, dropped);
    listeners[listener->getEventName()].push_back(listener);
}

void VLEventCenter::forceRemoveListenerForTarget(const std::string& eventName, const Ref* target, Listeners& dropped) {
    const bool everything = eventName.empty() && !target;
    for (auto& [name, registered] : listeners) {
        if (!eventName.empty() && name != eventName) continue;
        std::erase_if(registered, [&](const auto& listener) {
            // The target's address is only compared, never followed, so a removal may be applied
            // after its target has died. Dead listeners under the names visited go too.
            const bool goes = everything || listener->getTarget() == target || !listener->isTargetAlive();
            if (goes) dropped.push_back(listener);
            return goes;
        });
    }
    // Dropping emptied names lets postEvent() return early for them.
    std::erase_if(listeners, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace vantrel2d
