/*
 * Sends one request at a time per object, using the loading flag to refuse a second start.
 */
#include "vantrel2d/service/VLHttpRequest.h"

#include <cmath>

#include "vantrel2d/Prelude.h"

namespace vantrel2d {

bool VLHttpRequest::start() {
    if (loading || url.empty()) return false;
    loading = true;
    // Drops the fraction, so 2.9 seconds become 2, for both limits.
    const double limit = std::trunc(timeoutInterval);
    http::send({.url = url,
                .method = method == HttpMethod::Get ? http::Method::Get : http::Method::Post,
                .connectTimeout = limit,
                .timeout = limit},
               [self = RefPtr(this)](const http::Response& response) { self->requestCompleted(&response); });
    return true;
}

void VLHttpRequest::requestCompleted(const http::Response* response) {
    // A copy, since the callback may replace itself.
    if (const auto callback = completionCallback) callback(this, response);
    // Cleared only after the callback, so a start() from inside it returns false.
    loading = false;
}

}  // namespace vantrel2d
