#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace vantrel2d {

class VLDate;

/// Waits for one of the two outcomes of a time fetch. It does not keep its target alive, and falls silent when the
/// target is destroyed.
class VLDateListener final : public engine::Ref {
public:
    using SuccessCallback = std::function<void(VLDate*)>;
    using FailureCallback = std::function<void()>;

    VLDateListener(engine::Ref* target, SuccessCallback callback)
        : target(target), success(true), onSuccess(std::move(callback)) {}
    VLDateListener(engine::Ref* target, FailureCallback callback)
        : target(target), success(false), onFailure(std::move(callback)) {}

    bool isSuccess() const { return success; }
    /// Null once the target has been destroyed.
    engine::Ref* getTarget() const { return target.get(); }

    void successCallback(VLDate* date) const {
        if (onSuccess && getTarget()) onSuccess(date);
    }
    void failureCallback() const {
        if (onFailure && getTarget()) onFailure();
    }

private:
    engine::WeakPtr<engine::Ref> target;
    bool success;
    SuccessCallback onSuccess;
    FailureCallback onFailure;
};

/// A change of the time listeners that waits for the end of a notification.
class VLDateListenerHandler final : public engine::Ref {
public:
    enum class HandleAction { Add = 0, RemoveSuccess = 1, RemoveFailure = 2, RemoveAll = 3 };

    VLDateListenerHandler(HandleAction action, VLDateListener* listener) : action(action), listener(listener) {}
    /// The target is only ever compared, since a removal may come from its destructor. RemoveAll without a target
    /// removes everyone's listeners.
    VLDateListenerHandler(HandleAction action, engine::Ref* target) : action(action), target(target) {}

    HandleAction getAction() const { return action; }
    VLDateListener* getListener() const { return listener; }
    engine::Ref* getTarget() const { return target; }

private:
    HandleAction action;
    engine::RefPtr<VLDateListener> listener;
    engine::Ref* target = nullptr;
};

}  // namespace vantrel2d
