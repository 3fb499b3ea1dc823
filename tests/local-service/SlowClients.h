#pragma once

#include "local-service/RawConnection.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

// Clients that each start a request and then send one more byte of its headers every `interval`, for
// as long as the object lives: a time-out per read never fires on them.
class SlowClients {
public:
    SlowClients(int port, int count, const std::string& fromAddress = "127.0.0.1",
                std::chrono::milliseconds interval = std::chrono::milliseconds(500));
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    // Whether every one was accepted and is still waited for (neither answered nor closed).
    bool AllWaitedFor();
    // Ends the last one's connection.
    void CloseOne();

private:
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::vector<std::unique_ptr<RawConnection>> connections;
    std::thread dripper;
};

} // namespace Testing
