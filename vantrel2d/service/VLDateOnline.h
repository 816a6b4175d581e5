#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "vantrel2d/service/VLDate.h"
#include "vantrel2d/service/VLDateListener.h"

namespace engine::http {
struct Response;
}

namespace vantrel2d {

class VLHttpRequest;

/// A date that the player cannot move: fetched from the time service, then carried forward by the boot clock.
class VLDateOnline final : public engine::Ref {
public:
    static VLDateOnline* sharedInstance();

    /// Asks the endpoints in turn, each with this time limit, until one answers. Ignored while a fetch is running.
    static void updateServerTime(float timeout) { sharedInstance()->updateServerTimeInternal(timeout); }
    static bool isUpdating() { return sharedInstance()->isUpdatingInternal(); }
    /// True once any fetch has succeeded.
    static bool isUpdated() { return sharedInstance()->isUpdatedInternal(); }
    /// The corrected current time; before the first success, the device's own, with a warning.
    static VLDate* serverDate() { return sharedInstance()->serverDateInternal(); }

    /// Listeners hear of every later fetch. Changes made during a notification take effect when it ends.
    static void addSuccessListener(engine::Ref* target, const VLDateListener::SuccessCallback& callback) {
        sharedInstance()->addSuccessListenerInternal(target, callback);
    }
    static void addFailureListener(engine::Ref* target, const VLDateListener::FailureCallback& callback) {
        sharedInstance()->addFailureListenerInternal(target, callback);
    }
    static void removeSuccessListenerForTarget(engine::Ref* target) {
        sharedInstance()->removeSuccessListenerForTargetInternal(target);
    }
    static void removeFailureListenerForTarget(engine::Ref* target) {
        sharedInstance()->removeFailureListenerForTargetInternal(target);
    }
    static void removeAllListenersForTarget(engine::Ref* target) {
        sharedInstance()->removeAllListenersForTargetInternal(target);
    }
    static void removeAllListeners() { sharedInstance()->removeAllListernersInternal(); }

private:
    using HandleAction = VLDateListenerHandler::HandleAction;

    /// The listeners for one outcome.
    struct Audience {
        std::vector<engine::RefPtr<VLDateListener>> listeners;
        bool notifying = false;

        void remove(const engine::Ref* target);
    };

    void updateServerTimeInternal(float newTimeout);
    bool isUpdatingInternal() const { return updating; }
    bool isUpdatedInternal() const { return syncedDate != nullptr; }
    VLDate* serverDateInternal() const;

    bool checkNextRequest();
    void requestServerTimeCompleted(VLHttpRequest* request, const engine::http::Response* response);
    void didLoadServerTimeResponse(const std::string& body);
    void giveUpEndpoint();

    void addSuccessListenerInternal(engine::Ref* target, const VLDateListener::SuccessCallback& callback);
    void addFailureListenerInternal(engine::Ref* target, const VLDateListener::FailureCallback& callback);
    void removeSuccessListenerForTargetInternal(engine::Ref* target);
    void removeFailureListenerForTargetInternal(engine::Ref* target);
    void removeAllListenersForTargetInternal(engine::Ref* target);
    void removeAllListernersInternal();
    void forceRemoveSuccessListenerForTargetInternal(const engine::Ref* target) { onSuccess.remove(target); }
    void forceRemoveFailureListenerForTargetInternal(const engine::Ref* target) { onFailure.remove(target); }

    void notificationDidLoadSuccess(VLDate* date);
    void notificationLoadFailed();
    void notify(Audience& audience, const std::function<void(const VLDateListener&)>& call);
    /// Makes the change at once, unless the audience is being notified.
    void change(const Audience& audience, const VLDateListenerHandler& handler);
    void apply(const VLDateListenerHandler& handler);
    void checkHandleListeners();

    bool updating = false;
    float timeout = 20;
    std::deque<std::string> endpoints;
    engine::RefPtr<VLDate> syncedDate;
    double bootSecondsAtSync = 0;
    double wallSecondsAtSync = 0;
    Audience onSuccess;
    Audience onFailure;
    std::vector<VLDateListenerHandler> pending;
};

}  // namespace vantrel2d
