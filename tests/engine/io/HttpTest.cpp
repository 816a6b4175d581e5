/*
 * Sends requests to a server on this machine and checks what comes back. The transfer runs on a
 * worker and its answer is posted to the main thread, so exchange waits for the first and then
 * runs the second. The last test takes these steps apart to tear everything down while a request
 * is still open.
 */
#include <future>

#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"
#include "engine/io/Http.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

using test::LoopbackServer;

http::Response exchange(http::Request request) {
    std::vector<http::Response> responses;
    http::send(std::move(request), [&](const http::Response& response) { responses.push_back(response); });
    waitForWorkers();
    EXPECT_TRUE(responses.empty());
    runPostedTasks();
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

TEST(Http, OnlyAWholeAnswerWithinBoundsSucceeds) {
    const LoopbackServer server([](const std::string& request) -> LoopbackServer::Answer {
        return {request == "GET /gone" ? 404 : request == "GET /drop" ? 0 : 200, request};
    });
    EXPECT_EQ(exchange({server.url("/a")}).body, "GET /a");
    EXPECT_EQ(exchange({server.url("/a"), http::Method::Post}).body, "POST /a");
    EXPECT_EQ(exchange({server.url("/gone")}).status, 404);
    EXPECT_FALSE(exchange({server.url("/drop")}).succeeded());
    // The answer "GET /a" is 6 bytes long, above the limit of 3.
    EXPECT_FALSE(exchange({.url = server.url("/a"), .maxAnswerSize = 3}).succeeded());
    EXPECT_EQ(exchange({"file:///etc/passwd"}).body, "");
    destroySingletons();
}

TEST(Http, ExitDoesNotWaitForASilentServer) {
    // Declared before the server, so the promises outlive the handler that uses them.
    std::promise<void> asked, exited;
    const LoopbackServer server([&](const std::string&) {
        asked.set_value();
        exited.get_future().wait();
        return LoopbackServer::Answer{};
    });
    http::send({.url = server.url(), .timeout = 3600}, [](const http::Response&) { ADD_FAILURE(); });
    asked.get_future().wait();
    // The handler is still blocked here, so a teardown that waited for the answer would hang.
    destroySingletons();
    exited.set_value();
}

}  // namespace
}  // namespace engine
