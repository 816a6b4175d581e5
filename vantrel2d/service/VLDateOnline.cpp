/*
 * Fetches the time from a queue of endpoints and tells the listeners how it went. An endpoint that
 * cannot be started, fails or sends an unreadable answer is dropped and the next one tried, until
 * one succeeds or the queue is empty. Success stores the server's date with the boot and wall
 * clocks read at that point, and serverDateInternal adds the time passed since. Listener changes
 * that meet a running notification of their audience wait in pending until neither audience is
 * being notified.
 */
#include "vantrel2d/service/VLDateOnline.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLDateBoot.h"
#include "vantrel2d/service/VLHttpRequest.h"
#include "vantrel2d/value/VLJson.h"
#include "vantrel2d/value/VLRandom.h"

namespace vantrel2d {
namespace {

/// How often the first endpoint is asked before the second; the rest of the time they change places.
constexpr float kFirstEndpointShare = 0.7f;

/// The seconds since 1970 that an answer of the time service holds, if it holds any.
std::optional<double> readServerSeconds(const std::string& body) {
    const VLJsonObject* root = VLJson::parseJson(body);
    const VLJsonObject* stamp = root ? root->getObjectForKey("servertimestamp") : nullptr;
    std::optional<double> milliseconds;
    if (stamp && stamp->isNumber()) milliseconds = stamp->doubleValue();
    if (stamp && stamp->isString()) milliseconds = parseNumber(stamp->cstringValue());
    // The stamp may come as a number or as text, in milliseconds: 1700000000000 gives 1700000000
    // seconds. Infinity and NaN are refused, since no date could be reckoned from them.
    if (!milliseconds || !std::isfinite(*milliseconds)) return std::nullopt;
    return *milliseconds / 1000;
}

}  // namespace

VLDateOnline* VLDateOnline::sharedInstance() { return &singleton<VLDateOnline>(); }

VLDate* VLDateOnline::serverDateInternal() const {
    if (!syncedDate) {
        logLine("Warning: server date is not updated! return local date.");
        return VLDate::now();
    }
    const double bootSeconds = VLDateBoot().getSeconds();
    // A negative reading marks the boot clock as unusable. Both readings have to be good, because
    // only their difference counts; otherwise the wall clock measures the time passed.
    const bool bootClockWorks = bootSeconds >= 0 && bootSecondsAtSync >= 0;
    // Synced at 1000 with the boot clock at 50, a boot clock of 80 now gives 1030.
    return VLDate::createWithSinceDate(syncedDate, bootClockWorks ? bootSeconds - bootSecondsAtSync
                                                                  : VLDate().getSecondsSince1970() - wallSecondsAtSync);
}

void VLDateOnline::updateServerTimeInternal(float newTimeout) {
    if (updating) return;
    timeout = newTimeout;
    endpoints = {settings::kTimeUrl1, settings::kTimeUrl2, settings::kTimeUrl3, settings::kTimeUrl4};
    // A draw of 0.85 puts the second endpoint first. The third and fourth keep their places as
    // later choices.
    if (VLRandom::random0_1() >= kFirstEndpointShare) std::swap(endpoints[0], endpoints[1]);
    updating = checkNextRequest();
}

bool VLDateOnline::checkNextRequest() {
    // An endpoint that the build leaves empty cannot be started, and would never answer.
    for (; !endpoints.empty(); endpoints.pop_front()) {
        const auto request = makeOwned<VLHttpRequest>(endpoints.front(), HttpMethod::Get);
        request->setTimeoutInterval(timeout);
        request->completionCallback = std::bind_front(&VLDateOnline::requestServerTimeCompleted, this);
        // A started endpoint stays at the front of the queue until its outcome is known, and
        // giveUpEndpoint relies on finding it there.
        if (request->start()) return true;
    }
    return false;
}

void VLDateOnline::requestServerTimeCompleted(VLHttpRequest* /*request*/, const http::Response* response) {
    // An answer that arrives when no fetch is running is ignored.
    if (!updating) return;
    if (response && response->succeeded()) {
        didLoadServerTimeResponse(response->body);
    } else {
        giveUpEndpoint();
    }
}

void VLDateOnline::didLoadServerTimeResponse(const std::string& body) {
    const auto seconds = readServerSeconds(body);
    if (!seconds) {
        giveUpEndpoint();
        return;
    }
    syncedDate = VLDate::createWithSecondsSince1970(*seconds);
    bootSecondsAtSync = VLDateBoot().getSeconds();
    wallSecondsAtSync = VLDate().getSecondsSince1970();
    endpoints.clear();
    notificationDidLoadSuccess(syncedDate);
    // Cleared only after the listeners have run, so a fetch that one of them asks for during the
    // notification is ignored.
    updating = false;
}

void VLDateOnline::giveUpEndpoint() {
    endpoints.pop_front();
    if (checkNextRequest()) return;
    // Cleared before the listeners are told, so that one of them can start a new fetch at once.
    updating = false;
    notificationLoadFailed();
}

void VLDateOnline::notificationDidLoadSuccess(VLDate* date) {
    notify(onSuccess, [date](const VLDateListener& listener) { listener.successCallback(date); });
}

void VLDateOnline::notificationLoadFailed() { notify(onFailure, &VLDateListener::failureCallback); }

void VLDateOnline::notify(Audience& audience, const std::function<void(const VLDateListener&)>& call) {
    // The earlier value is put back afterwards, so a nested notification of the same audience does
    // not release the pending changes before the outer one ends.
    const bool wasNotifying = std::exchange(audience.notifying, true);
    // The copy holds its own references, which keep each listener alive through the calls.
    for (const auto& listener : std::vector(audience.listeners)) call(*listener);
    audience.notifying = wasNotifying;
    checkHandleListeners();
}

void VLDateOnline::addSuccessListenerInternal(Ref* target, const VLDateListener::SuccessCallback& callback) {
    if (target) change(onSuccess, {HandleAction::Add, make<VLDateListener>(target, callback)});
}

void VLDateOnline::addFailureListenerInternal(Ref* target, const VLDateListener::FailureCallback& callback) {
    if (target) change(onFailure, {HandleAction::Add, make<VLDateListener>(target, callback)});
}

void VLDateOnline::removeSuccessListenerForTargetInternal(Ref* target) {
    if (target) change(onSuccess, {HandleAction::RemoveSuccess, target});
}

void VLDateOnline::removeFailureListenerForTargetInternal(Ref* target) {
    if (target) change(onFailure, {HandleAction::RemoveFailure, target});
}

void VLDateOnline::removeAllListenersForTargetInternal(Ref* target) {
    removeSuccessListenerForTargetInternal(target);
    removeFailureListenerForTargetInternal(target);
}

void VLDateOnline::removeAllListernersInternal() {
    for (Audience* audience : {&onSuccess, &onFailure}) {
        // The old list is destroyed only after the audience already has an empty one, so code run
        // by a listener's destruction does not meet a half-cleared list.
        if (!audience->notifying) std::exchange(audience->listeners, {});
    }
    // The cast picks the constructor that takes a target, since a bare null would fit the one for
    // a listener too.
    if (onSuccess.notifying || onFailure.notifying)
        pending.emplace_back(HandleAction::RemoveAll, static_cast<Ref*>(nullptr));
}

void VLDateOnline::change(const Audience& audience, const VLDateListenerHandler& handler) {
    if (audience.notifying) {
        pending.push_back(handler);
    } else {
        apply(handler);
    }
}

void VLDateOnline::checkHandleListeners() {
    if (onSuccess.notifying || onFailure.notifying) return;
    // The changes are moved out first, so the list being walked stays fixed even if applying one
    // queues another. They run in the order they were asked for, so an add followed by a removal
    // ends removed.
    for (const VLDateListenerHandler& handler : std::exchange(pending, {})) apply(handler);
}

void VLDateOnline::apply(const VLDateListenerHandler& handler) {
    switch (handler.getAction()) {
        case HandleAction::Add:
            (handler.getListener()->isSuccess() ? onSuccess : onFailure).listeners.emplace_back(handler.getListener());
            break;
        case HandleAction::RemoveSuccess: forceRemoveSuccessListenerForTargetInternal(handler.getTarget()); break;
        case HandleAction::RemoveFailure: forceRemoveFailureListenerForTargetInternal(handler.getTarget()); break;
        // Goes back through the ordinary removals, which act at once here because apply runs only
        // when the audience concerned is not being notified.
        case HandleAction::RemoveAll:
            if (handler.getTarget()) {
                removeAllListenersForTargetInternal(handler.getTarget());
            } else {
                removeAllListernersInternal();
            }
            break;
    }
}

void VLDateOnline::Audience::remove(const Ref* target) {
    // The removed listeners are destroyed only once the list is in order again.
    const auto before = listeners;
    // Listeners whose target has been destroyed go as well, whichever target was asked for.
    std::erase_if(listeners, [target](const VLDateListener* listener) {
        return !listener->getTarget() || listener->getTarget() == target;
    });
}

}  // namespace vantrel2d
