#pragma once

#include "localservice/http/ConnectionLimits.h"
#include "localservice/http/Listener.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Velmora::LocalService {

class RoutedServer;
class WorkerPool;

// The connections of the service. One thread waits on all of them and gathers each request's bytes
// within the request time; only a request that has arrived goes to a worker, which runs its route and
// hands the connection back for the next one. Clients that trickle bytes therefore hold buffers, never
// workers, and each address may hold only so many connections.
class HttpFront {
public:
    // A body longer than `maxBodyBytes` is refused by the request reader; it earns no reading time
    // for its length.
    HttpFront(RoutedServer& server, ConnectionLimits limits, std::size_t maxBodyBytes);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // The port bound, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when waiting on the connections failed.
    bool Run();
    // From any thread, also before Run.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int socket = -1;
        SocketAddress peer;
        std::string received;
        Clock::time_point deadline;
        // A request has begun: its deadline is the request time, not the idle time.
        bool receiving = false;
    };

    void Loop();
    void AcceptWaiting(Clock::time_point now);
    // False when the connection is no longer the loop's (closed, or handed to a worker).
    bool Receive(Connection& connection, Clock::time_point now);
    bool TakeRequest(Connection& connection, Clock::time_point now);
    void Serve(Connection connection);
    void Wait(Connection connection, Clock::time_point now);
    void Close(const Connection& connection);
    // Closes with a short reply of its own, for a request that no route will see.
    void Refuse(const Connection& connection, int status, const char* reason, const char* message);
    void Release(const Connection& connection);
    bool Admit(const SocketAddress& peer);
    void TakeReturned(Clock::time_point now);
    void Wake();

    RoutedServer& server;
    const ConnectionLimits limits;
    const std::size_t maxBodyBytes;
    Listener listener;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::atomic<bool> stopping = false;
    Clock::time_point acceptPausedUntil;
    // The loop's own connections.
    std::vector<Connection> waiting;
    WorkerPool* workers = nullptr;

    std::mutex mutex;
    std::vector<Connection> returned;
    std::unordered_set<int> busy;
    std::unordered_map<std::string, std::size_t> openPerAddress;
    std::size_t open = 0;
};

} // namespace Velmora::LocalService
