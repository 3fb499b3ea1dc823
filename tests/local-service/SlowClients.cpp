/*
 * Starts an unfinished request on a number of connections and has one thread add a byte to each
 * per interval; the mutex covers the stop flag and the connection list.
 */
#include "local-service/SlowClients.h"

namespace Testing {

SlowClients::SlowClients(int port, int count, const std::string& fromAddress,
                         std::chrono::milliseconds interval) {
    for (int i = 0; i < count; ++i) {
        connections.push_back(std::make_unique<RawConnection>(port, fromAddress));
        connections.back()->Send("POST /api/player_login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    dripper = std::thread([this, interval] {
        std::unique_lock lock(mutex);
        // The lock is free while waiting but held while sending, so CloseOne cannot remove a
        // connection in mid-loop.
        while (!stop.wait_for(lock, interval, [this] { return stopping; }))
            for (const auto& connection : connections)
                connection->Send("x");
    });
}

SlowClients::~SlowClients() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stop.notify_all();
    dripper.join();
}

bool SlowClients::AllWaitedFor() {
    std::lock_guard lock(mutex);
    for (const auto& connection : connections)
        if (!connection->Connected() || !connection->OpenAndSilent()) return false;
    return true;
}

void SlowClients::CloseOne() {
    std::lock_guard lock(mutex);
    // Needs a connection to be left.
    connections.pop_back();
}

} // namespace Testing
