/*
 * Runs a small HTTP server inside the test process. Each request is copied into a record, added to
 * a list the test can read, and passed to the test's handler, whose reply is sent back. Handlers
 * run on the server's threads, so the list is guarded by a mutex and a handler must guard what it
 * shares with the test. A reply can also stall partway, and the destructor releases such a
 * connection before it waits for the server.
 */
#include "engine/net/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <strings.h>

namespace Testing {

namespace {
// The views need not end in a zero byte, so the length is compared first and then bounds the
// comparison that ignores case.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}
} // namespace

std::string ReceivedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    // A missing header and an empty one look the same here; HasHeader tells them apart.
    return {};
}

bool ReceivedRequest::HasHeader(std::string_view name) const {
    for (const auto& header : headers)
        if (SameName(header.first, name)) return true;
    return false;
}

LoopbackServer::LoopbackServer(Handler handler) : handler(std::move(handler)) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    server.Get(".*", answer);
    server.Post(".*", answer);
    // One request per connection: a kept-alive connection would hold the server's stop for seconds.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) std::abort();
    // The socket already listens, so clients may connect before the accept loop starts.
    thread = std::thread([this] { server.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    // Set before the stop, because a stalled reply loops until it sees this flag or loses its
    // client, and the join would wait for it.
    stopping = true;
    server.stop();
    thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
    // Returns a copy made under the lock, since server threads may be adding to the list.
    std::lock_guard lock(mutex);
    return received;
}

int LoopbackServer::ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left at 0, so the system picks a free one and getsockname reads it back. The
    // socket never listens, and closing it frees the port again.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    ::close(fd);
    return ntohs(address.sin_port);
}

void LoopbackServer::Answer(const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest copy{request.method, request.target, {}, request.body, {}};
    for (const auto& [name, value] : request.headers)
        copy.headers.emplace_back(name, value);
    for (const auto& [name, part] : request.files)
        copy.files.push_back({part.name, part.filename, part.content_type, part.content});
    {
        // Recorded before the handler runs, so a test sees a request even while its reply is held
        // up. The lock ends with this block, so a handler may call Received() itself.
        std::lock_guard lock(mutex);
        received.push_back(copy);
    }
    ServerReply reply = handler(copy);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    if (!reply.stallAfter) {
        response.body = std::move(reply.body);
        return;
    }
    // Stalling after 3 of 10 bytes sends 3; a limit beyond the body's length sends it all.
    const std::size_t sent = std::min(*reply.stallAfter, reply.body.size());
    response.set_content_provider(
        reply.body.size(), "application/octet-stream",
        [this, body = std::move(reply.body), sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // The first call sends the opening bytes. The next one starts at `sent` and falls
            // through to the wait; with a limit of 0 the first call waits at once.
            if (offset < sent) return sink.write(body.data() + offset, sent - offset);
            // Holds the connection open, sending nothing, until the client hangs up or the server stops.
            while (!stopping && sink.is_writable())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return false;
        });
}

} // namespace Testing
