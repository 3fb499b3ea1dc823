#pragma once

#include "localservice/http/SocketAddress.h"

#include <optional>
#include <string>

namespace Velmora::LocalService {

// The listening socket. Its backlog is the system's largest, so that a burst of learners connecting
// at once waits in the queue instead of being refused.
class Listener {
public:
    struct Accepted {
        int socket = -1;
        SocketAddress peer;
    };

    Listener() = default;
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // The port bound (the one picked when `port` is 0), or -1.
    int Bind(const std::string& host, int port);
    // A waiting connection, non-blocking and with TCP_NODELAY: a reply written in parts (headers,
    // then body) must not wait for the client's delayed acknowledgement. Nothing when none waits.
    std::optional<Accepted> Accept();
    // The error of the last Accept that found nothing (EAGAIN when simply none was waiting).
    int LastError() const { return lastError; }
    void Close();
    int Socket() const { return fd; }

private:
    int fd = -1;
    int lastError = 0;
};

} // namespace Velmora::LocalService
