/*
 * Runs a small socket server on threads of its own: one accepts connections, and each connection
 * gets a further thread that answers its requests. The threads share the atomic flag and counters,
 * and they poll with a short time-out instead of blocking, so that setting the flag is enough to
 * end them. The destructor relies on this when it joins them.
 */
#include "support/DripServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

namespace {
// Waits for the socket to be readable; false when `stopping` was set meanwhile.
bool WaitReadable(int socket, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd entry{socket, POLLIN, 0};
        // The 20 ms time-out bounds how long a set flag goes unnoticed. A hang-up also makes poll
        // return a positive count, and the caller's recv then reports it.
        if (::poll(&entry, 1, 20) > 0) return true;
    }
    return false;
}
} // namespace

DripServer::DripServer(std::string replyBody, std::chrono::milliseconds dripInterval)
    : body(std::move(replyBody)), interval(dripInterval) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, which asks the system for a free one; getsockname reads back which it
    // chose.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(listener, 16) == 0 &&
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // Started last, once the listener and port it depends on are set.
    acceptor = std::thread([this] { Accept(); });
}

DripServer::~DripServer() {
    stopping = true;
    // The acceptor goes first, because it appends to the list of threads walked next.
    acceptor.join();
    for (auto& connection : connections) connection.join();
    ::close(listener);
}

std::string DripServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

bool DripServer::WaitUntilClientsHungUp(std::chrono::milliseconds limit) const {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    // The count is also zero before a first connection is accepted, so call this after a request
    // has been made.
    while (open > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return open == 0;
}

void DripServer::Accept() {
    while (WaitReadable(listener, stopping)) {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        // Counted before the thread exists, so its decrement cannot come first.
        ++open;
        std::lock_guard lock(mutex);
        connections.emplace_back([this, connection] { Serve(connection); });
    }
}

// Answers each request read off the connection until the client hangs up or the server stops.
void DripServer::Serve(int connection) {
    std::string received;
    char buffer[4096];
    while (WaitReadable(connection, stopping)) {
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        received.append(buffer, static_cast<std::size_t>(count));
        // Headers may arrive in several pieces, so the text is collected until the blank line that
        // ends them.
        const auto headersEnd = received.find("\r\n\r\n");
        if (headersEnd == std::string::npos) continue;
        received.clear(); // requests carry small forms; the rest of one is not needed
        ++requests;
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE could end the test program.
        bool sent = ::send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        for (std::size_t i = 0; sent && i < body.size() && !stopping; ++i) {
            // The pause precedes each byte, so a body of 10 bytes at 50 ms takes at least half a
            // second.
            std::this_thread::sleep_for(interval);
            sent = ::send(connection, &body[i], 1, MSG_NOSIGNAL) > 0;
        }
    }
    ::close(connection);
    --open;
}

} // namespace Testing
