#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing {

// A bare HTTP server on 127.0.0.1 with an ephemeral port that answers every request with a 200
// whose body is announced in full but sent a byte at a time, one byte every `interval`: a service
// that drips its reply. Connections are kept open after a reply, as a keep-alive server's are, and
// it notes when the client closes them.
class DripServer {
public:
    DripServer(std::string body, std::chrono::milliseconds interval);
    ~DripServer();
    DripServer(const DripServer&) = delete;
    DripServer& operator=(const DripServer&) = delete;

    std::string Url(std::string_view path) const;
    int Requests() const { return requests; }
    // Waits up to `limit` until the client has closed every connection it opened.
    bool WaitUntilClientsHungUp(std::chrono::milliseconds limit) const;

private:
    void Accept();
    void Serve(int connection);

    std::string body;
    std::chrono::milliseconds interval;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> requests = 0;
    std::atomic<int> open = 0;
    std::mutex mutex;
    std::vector<std::thread> connections;
    std::thread acceptor;
};

} // namespace Testing
