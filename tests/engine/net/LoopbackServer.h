#pragma once

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Testing {

// A request as the server read it off the socket.
struct ReceivedRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // empty for multipart posts: their parts are in `files`
    struct Part {
        std::string name, fileName, contentType, content;
    };
    std::vector<Part> files;

    // The first value under `name` (any case), empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

struct ServerReply {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    ServerReply() = default;
    ServerReply(int status, Headers headers, std::string body, std::optional<std::size_t> stallAfter = {})
        : status(status), headers(std::move(headers)), body(std::move(body)), stallAfter(stallAfter) {}

    int status = 200;
    Headers headers;
    std::string body;
    // Sends the headers and only this many bytes of the body, then holds the connection open
    // without sending anything until the client hangs up or the server stops.
    std::optional<std::size_t> stallAfter;
};

// An HTTP server on 127.0.0.1 with an ephemeral port, answering every GET and POST through
// `handler` on its own threads.
class LoopbackServer {
public:
    using Handler = std::function<ServerReply(const ReceivedRequest&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view path) const;
    std::vector<ReceivedRequest> Received() const;

    // A loopback port that was just free and has nobody listening on it.
    static int ClosedPort();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    Handler handler;
    httplib::Server server;
    int port = 0;
    std::atomic<bool> stopping = false;
    mutable std::mutex mutex;
    std::vector<ReceivedRequest> received;
    std::thread thread;
};

} // namespace Testing
