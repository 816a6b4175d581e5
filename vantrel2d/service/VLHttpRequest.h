#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/io/Http.h"

namespace vantrel2d {

enum class HttpMethod { Get = 0, Post = 1 };

/// One HTTP request without a body. It keeps itself alive while it loads, and may be started again afterwards.
class VLHttpRequest final : public engine::Ref {
public:
    VLHttpRequest(std::string url, HttpMethod method) : url(std::move(url)), method(method) {}

    /// Called on the main thread, in a later step.
    std::function<void(VLHttpRequest*, const engine::http::Response*)> completionCallback;

    /// False while loading and for an empty URL.
    bool start();
    void requestCompleted(const engine::http::Response* response);
    bool isLoading() const { return loading; }

    const std::string& getUrl() const { return url; }
    void setUrl(std::string newUrl) { url = std::move(newUrl); }
    HttpMethod getMethod() const { return method; }
    void setMethod(HttpMethod newMethod) { method = newMethod; }
    float getTimeoutInterval() const { return timeoutInterval; }
    void setTimeoutInterval(float seconds) { timeoutInterval = seconds; }
    engine::Ref* getUserData() const { return userData; }
    void setUserData(engine::Ref* object) { userData = object; }

private:
    std::string url;
    HttpMethod method;
    float timeoutInterval = 60;
    bool loading = false;
    engine::RefPtr<engine::Ref> userData;
};

}  // namespace vantrel2d
