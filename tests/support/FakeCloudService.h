#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// A cloud speech or translation service on 127.0.0.1 with an ephemeral port: it records every
// request (path, key header, JSON body) and answers each with the status and body it was told,
// after an optional hold.
class FakeCloudService {
public:
    struct Seen {
        std::string path;
        std::string key;
        nlohmann::json body;
    };

    FakeCloudService();
    ~FakeCloudService();
    FakeCloudService(const FakeCloudService&) = delete;
    FakeCloudService& operator=(const FakeCloudService&) = delete;

    std::string Url(std::string_view path) const;
    void Answer(int status, std::string body, std::chrono::milliseconds hold = {});
    std::vector<Seen> Requests() const;

private:
    struct Server;
    std::unique_ptr<Server> server;
};

} // namespace Testing
