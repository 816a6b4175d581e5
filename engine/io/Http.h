#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace engine::http {

enum class Method { Get, Post, Put, Delete };

struct Request {
    std::string url;
    Method method = Method::Get;
    std::vector<std::string> headers;  // each "Name: value"
    std::string body;
    double connectTimeout = 30;  // seconds
    double timeout = 60;         // seconds, for the whole exchange
    std::size_t maxAnswerSize = 4 << 20;
};

struct Response {
    int status = 0;  // 0 when no whole answer came
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Carries out one request, on the network worker, and gives up soon after `cancelled` is set.
using Transport = std::function<Response(const Request&, const std::atomic<bool>& cancelled)>;

/// The transport used unless another is set: http and https only, certificates verified.
Response fetch(const Request& request, const std::atomic<bool>& cancelled);
/// `destroySingletons` restores the default.
void setTransport(Transport transport);

/// Sends the request; `done` is called once, on the main thread, in a later step.
void send(Request request, std::function<void(const Response&)> done);

}  // namespace engine::http
