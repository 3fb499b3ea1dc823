/*
 * Runs an httplib server on its own thread and answers POST requests on any path from settings the
 * test can change at any time. The handler and the test meet only in the Server struct, under its
 * lock.
 */
#include "support/FakeCloudService.h"

#include <httplib.h>

#include <thread>

namespace Testing {

struct FakeCloudService::Server {
    httplib::Server http;
    int port = 0;
    std::thread thread;
    // Guards seen, status, body and hold; the port is written before the thread starts and only
    // read afterwards.
    mutable std::mutex lock;
    std::vector<Seen> seen;
    int status = 200;
    std::string body = "{}";
    std::chrono::milliseconds hold{0};
};

FakeCloudService::FakeCloudService() : server(std::make_unique<Server>()) {
    Server& s = *server;
    s.http.Post(".*", [&s](const httplib::Request& request, httplib::Response& response) {
        std::chrono::milliseconds hold{0};
        {
            const std::lock_guard guard(s.lock);
            s.seen.push_back({request.path, request.get_header_value("X-Api-Key"),
                              nlohmann::json::parse(request.body, nullptr, false)});
            response.status = s.status;
            response.set_content(s.body, "application/json");
            hold = s.hold;
        }
        // Slept outside the lock, so Answer and Requests are not blocked meanwhile and a held
        // request can already be seen.
        std::this_thread::sleep_for(hold);
    });
    s.port = s.http.bind_to_any_port("127.0.0.1");
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
}

FakeCloudService::~FakeCloudService() {
    // Ends the listening call, without which the join would not return.
    server->http.stop();
    server->thread.join();
}

std::string FakeCloudService::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(server->port) + std::string(path);
}

void FakeCloudService::Answer(int status, std::string body, std::chrono::milliseconds hold) {
    const std::lock_guard guard(server->lock);
    server->status = status;
    server->body = std::move(body);
    server->hold = hold;
}

std::vector<FakeCloudService::Seen> FakeCloudService::Requests() const {
    const std::lock_guard guard(server->lock);
    return server->seen;
}

} // namespace Testing
