/*
 * Serves HTTP with one loop thread that polls idle and arriving connections and a pool of workers
 * that run the requests. Run calls Loop, which accepts, receives and frames; TakeRequest moves a
 * connection whose request is ready to a worker, and Serve closes it or puts it on returned, from
 * where TakeReturned brings it back to waiting. The waiting list belongs to the loop thread alone,
 * while busy, returned, open and openPerAddress are shared under the mutex. A byte written to a
 * pipe wakes the loop from its poll.
 */
#include "localservice/http/HttpFront.h"

#include "localservice/http/ClientStream.h"
#include "localservice/http/RequestFraming.h"
#include "localservice/http/RoutedServer.h"
#include "localservice/http/WorkerPool.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Velmora::LocalService {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds longestWait{1000};
// After running out of file descriptors, the loop lets connections end before accepting again.
constexpr milliseconds acceptPause{100};
constexpr std::size_t readChunk = 16 * 1024;

// Best effort: it never waits for the client.
void Answer(int socket, int status, const char* reason, const char* message) {
    // The message goes into the JSON as it stands, so it must contain no quote or backslash.
    const std::string body = std::string("{\"message\":\"") + message + "\"}";
    const std::string reply =
        "HTTP/1.1 " + std::to_string(status) + " " + reason +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    [[maybe_unused]] const ssize_t sent =
        send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// A moment already past gives 0, so poll returns at once; one 5 seconds away gives 1000.
int MillisecondsUntil(std::chrono::steady_clock::time_point when, std::chrono::steady_clock::time_point now) {
    return static_cast<int>(
        std::clamp(std::chrono::duration_cast<milliseconds>(when - now), milliseconds(0), longestWait)
            .count());
}

} // namespace

HttpFront::HttpFront(RoutedServer& server, ConnectionLimits limits, std::size_t maxBodyBytes)
    : server(server), limits(limits), maxBodyBytes(maxBodyBytes) {
    int ends[2] = {-1, -1};
    // Both ends are non-blocking, so that Wake does not stall a worker on a full pipe and the loop
    // can drain it until it is empty.
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
}

HttpFront::~HttpFront() {
    if (wakeRead >= 0) close(wakeRead);
    if (wakeWrite >= 0) close(wakeWrite);
}

int HttpFront::Bind(const std::string& host, int port) {
    // Without the pipe neither Stop nor a worker could wake the loop, so binding is refused.
    return wakeRead < 0 ? -1 : listener.Bind(host, port);
}

void HttpFront::Stop() {
    // The flag is set before the byte is written, so the loop finds it true when it wakes.
    stopping = true;
    Wake();
}

void HttpFront::Wake() {
    const char byte = 1;
    // A write that fails because the pipe is full loses nothing: the bytes already in it wake the
    // loop.
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
}

bool HttpFront::Run() {
    if (stopping) return true;
    if (listener.Socket() < 0) return false;
    // With workers at 0 at least four threads run, even on a machine with two processors.
    const std::size_t threads =
        limits.workers ? limits.workers : std::max(4u, std::thread::hardware_concurrency());
    bool served = true;
    {
        WorkerPool pool(threads);
        workers = &pool;
        try {
            Loop();
        } catch (const std::exception&) {
            // A failed poll ends the loop but goes through the same cleanup as a stop.
            served = false;
        }
        listener.Close();
        for (const Connection& connection : waiting)
            Close(connection);
        waiting.clear();
        // Workers still reading a body stop at once; replies being written are finished.
        const std::lock_guard lock(mutex);
        // Sockets in busy are still open, because Release removes them under this mutex before
        // they are closed.
        for (const int socket : busy)
            shutdown(socket, SHUT_RD);
    } // the lock goes before the pool, which waits for the workers
    workers = nullptr;
    // Connections handed back after the loop last looked. The pool is gone by now, so no worker
    // can add more.
    for (const Connection& connection : returned)
        Close(connection);
    returned.clear();
    return served && stopping;
}

void HttpFront::Loop() {
    std::vector<pollfd> watched;
    while (!stopping) {
        const auto before = Clock::now();
        // Slot 0 is the wake pipe, slot 1 the listener, and waiting[i] sits in slot i + 2.
        watched.assign({{wakeRead, POLLIN, 0}});
        const bool paused = before < acceptPausedUntil;
        bool accepting = !paused;
        {
            std::lock_guard lock(mutex);
            accepting = accepting && open < limits.total;
        }
        // poll ignores a negative descriptor, so slot 1 keeps its place while accepting is off.
        watched.push_back({accepting ? listener.Socket() : -1, POLLIN, 0});
        Clock::time_point wakeAt = before + longestWait;
        for (const Connection& connection : waiting) {
            watched.push_back({connection.socket, POLLIN, 0});
            wakeAt = std::min(wakeAt, connection.deadline);
        }
        if (paused) wakeAt = std::min(wakeAt, acceptPausedUntil);
        if (poll(watched.data(), watched.size(), MillisecondsUntil(wakeAt, before)) < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category());

        const auto now = Clock::now();
        char drained[64];
        // The pipe is drained before TakeReturned reads the list. A worker adds its connection
        // first and writes second, so one that misses this round leaves a byte for the next poll.
        while (read(wakeRead, drained, sizeof drained) > 0) {
        }
        // Connections handed to a worker, closed or out of time leave the list.
        std::vector<Connection> still;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            Connection& connection = waiting[i];
            // After false the connection has been closed or moved to a worker and must not be
            // touched again.
            if ((watched[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) && !Receive(connection, now))
                continue;
            // Tested after Receive, which may just have replaced the idle deadline with a request
            // deadline.
            if (now < connection.deadline) {
                still.push_back(std::move(connection));
            } else if (connection.receiving) {
                Refuse(connection, 408, "Request Timeout", "The request took too long to arrive");
            } else {
                Close(connection);
            }
        }
        // This comes before the two calls that add to waiting; connections added earlier would be
        // overwritten here.
        waiting = std::move(still);
        TakeReturned(now);
        if (watched[1].revents & POLLIN) AcceptWaiting(now);
    }
}

void HttpFront::AcceptWaiting(Clock::time_point now) {
    for (;;) {
        auto accepted = listener.Accept();
        if (!accepted) {
            // The pending connection keeps the listener readable, so without a pause the loop
            // would spin until a descriptor came free.
            if (listener.LastError() == EMFILE || listener.LastError() == ENFILE)
                acceptPausedUntil = now + acceptPause;
            return;
        }
        if (!Admit(accepted->peer)) {
            Answer(accepted->socket, 503, "Service Unavailable", "Too many connections from this address");
            // This connection was not counted, so it is closed directly; Close would lower the
            // totals.
            close(accepted->socket);
            continue;
        }
        Wait(Connection{accepted->socket, accepted->peer, {}, {}, false}, now);
    }
}

bool HttpFront::Admit(const SocketAddress& peer) {
    std::lock_guard lock(mutex);
    std::size_t& count = openPerAddress[peer.ip];
    if (count >= limits.perAddress || open >= limits.total) {
        // The lookup above creates an entry for a new address; left in place, refused addresses
        // would pile up in the map.
        if (count == 0) openPerAddress.erase(peer.ip);
        return false;
    }
    ++count;
    ++open;
    return true;
}

// Released before the socket is closed, so that a new connection given the same number is not taken
// for this one.
void HttpFront::Release(const Connection& connection) {
    std::lock_guard lock(mutex);
    busy.erase(connection.socket);
    --open;
    const auto count = openPerAddress.find(connection.peer.ip);
    if (count != openPerAddress.end() && --count->second == 0) openPerAddress.erase(count);
}

void HttpFront::Close(const Connection& connection) {
    Release(connection);
    close(connection.socket);
}

void HttpFront::Refuse(const Connection& connection, int status, const char* reason, const char* message) {
    Answer(connection.socket, status, reason, message);
    Close(connection);
}

// A connection between requests, or with the start of the next one already received.
void HttpFront::Wait(Connection connection, Clock::time_point now) {
    connection.receiving = !connection.received.empty();
    connection.deadline = now + (connection.receiving ? limits.requestTime : limits.idleTime);
    // A client may send its next request right behind the last one. Those bytes are already in
    // received and poll would not report them, so they are framed here at once.
    if (!connection.receiving || TakeRequest(connection, now)) waiting.push_back(std::move(connection));
}

bool HttpFront::Receive(Connection& connection, Clock::time_point now) {
    char bytes[readChunk];
    for (;;) {
        const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
        if (count > 0) {
            // Only a request's first bytes set this deadline; later ones do not extend it.
            if (!connection.receiving) {
                connection.receiving = true;
                connection.deadline = now + limits.requestTime;
            }
            connection.received.append(bytes, static_cast<std::size_t>(count));
            // Past the header limit the framing answers, however much more the client sends.
            if (connection.received.size() > limits.maxHeaderBytes + limits.bufferedBodyBytes) break;
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) break;
        Close(connection);
        return false;
    }
    return TakeRequest(connection, now);
}

// False when the request went to a worker or the connection was closed.
bool HttpFront::TakeRequest(Connection& connection, Clock::time_point now) {
    const RequestFraming framing =
        RequestFraming::Of(connection.received, limits.maxHeaderBytes, limits.bufferedBodyBytes);
    if (framing.state == RequestFraming::State::Incomplete) return true;
    if (framing.state == RequestFraming::State::Malformed) {
        Refuse(connection, framing.errorStatus,
               framing.errorStatus == 431 ? "Request Header Fields Too Large" : "Bad Request",
               "The request could not be read");
        return false;
    }
    // A body over maxBodyBytes earns no extra time. At the default rate, 1 MiB left to read gives
    // 1048576 * 1000 / 65536 = 16000 ms on top of the 10000 of bodyTime.
    const std::size_t timedBytes = framing.bodyToRead <= maxBodyBytes ? framing.bodyToRead : 0;
    const auto bodyTime = milliseconds(timedBytes * 1000 / std::max<std::size_t>(limits.minimumBodyRate, 1));
    connection.deadline = now + limits.bodyTime + bodyTime;
    {
        std::lock_guard lock(mutex);
        // Entered before Enqueue, because a quick worker could otherwise erase the socket first
        // and leave a stale number in busy.
        busy.insert(connection.socket);
    }
    workers->Enqueue([this, connection = std::move(connection)]() mutable { Serve(std::move(connection)); });
    return false;
}

void HttpFront::Serve(Connection connection) {
    // Reads are bounded by the deadline that TakeRequest set, so time spent queued for a worker
    // counts too.
    ClientStream stream(connection.socket, connection.peer.ip, connection.peer.port,
                        std::move(connection.received), connection.deadline, limits.writeTime);
    bool closed = false;
    const bool served = server.Process(stream, stopping, closed);
    if (!served || closed || stopping || stream.ReadFailed()) {
        Close(connection);
        // The loop stops accepting while the service holds all the connections it may.
        return Wake();
    }
    connection.received = stream.TakeUnread();
    {
        std::lock_guard lock(mutex);
        // Leaving busy and joining returned happen under one lock, so shutdown finds the
        // connection in one or the other.
        busy.erase(connection.socket);
        returned.push_back(std::move(connection));
    }
    Wake();
}

void HttpFront::TakeReturned(Clock::time_point now) {
    std::vector<Connection> back;
    {
        std::lock_guard lock(mutex);
        // Swapped out first and handled after unlocking, since Wait can lead to TakeRequest and
        // Release, which take the mutex themselves.
        back.swap(returned);
    }
    for (Connection& connection : back)
        Wait(std::move(connection), now);
}

} // namespace Velmora::LocalService
