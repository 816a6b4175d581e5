#pragma once

#include <functional>
#include <string>
#include <thread>

namespace engine::test {

/// A real HTTP server on 127.0.0.1, answering one request at a time on its own thread.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;  // 0 hangs up without a word
        std::string body;
    };
    /// Gets the request's method and path, as in "GET /now".
    using Handler = std::function<Answer(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;

private:
    void serve(int connection) const;

    Handler handler;
    int listener;
    int port = 0;
    std::thread thread;
};

}  // namespace engine::test
