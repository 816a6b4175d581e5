/*
 * Answers HTTP requests from a handler that the test supplies. The constructor opens the listening
 * socket and starts a thread that takes one connection after another, reads the request head,
 * sends the answer and hangs up. The handler runs on that thread, so state it shares with the test
 * needs synchronising.
 */
#include "tests/support/LoopbackServer.h"

#include <cerrno>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace engine::test {

LoopbackServer::LoopbackServer(Handler handler)
    : handler(std::move(handler)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, which lets the system pick a free one; `getsockname` then writes the
    // chosen port back into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (bind(listener, generic, length) || listen(listener, 8) || getsockname(listener, generic, &length)) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        // The loop ends when `accept` fails. Closing in the loop header covers every way `serve`
        // can return.
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
            serve(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down wakes the blocked `accept`. The descriptor is closed only after the
    // join, when the thread can no longer use it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::url(const std::string& path) const { return format("http://127.0.0.1:%d", port) + path; }

void LoopbackServer::serve(int connection) const {
    std::string request;
    // The blank line that ends the head may arrive split over several reads, so the whole text is
    // searched each time. A request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        char bytes[4096];
        const auto count = recv(connection, bytes, sizeof bytes, 0);
        if (count <= 0) return;
        request.append(bytes, count);
    }
    // Cuts "GET /now HTTP/1.1" and the headers after it down to "GET /now".
    const Answer answer = handler(request.substr(0, request.find(" HTTP/")));
    if (answer.status == 0) return;
    const std::string reply =
        format("HTTP/1.1 %d X\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n", answer.status, answer.body.size()) +
        answer.body;
    // With `MSG_NOSIGNAL` a client that has already hung up causes an error here instead of a
    // SIGPIPE, which would end the test process.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace engine::test
