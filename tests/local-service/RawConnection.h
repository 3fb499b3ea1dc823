#pragma once

#include <chrono>
#include <string>

namespace Testing {

// A client socket to the service that sends exactly what the test says, when it says: slow, partial,
// pipelined or silent clients. It can come from another loopback address (127.0.0.2, ...) so that the
// service sees a different client.
class RawConnection {
public:
    RawConnection(int port, const std::string& fromAddress = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd >= 0; }
    bool Send(const std::string& bytes);
    // Whether the service has neither closed the connection nor written anything to it.
    bool OpenAndSilent();
    // What the service sends until it closes the connection or `patience` passes; `closed` tells which.
    std::string ReadUntilClosed(std::chrono::milliseconds patience, bool& closed);
    // What arrives until `patience` passes or `ending` has been received.
    std::string ReadUntil(const std::string& ending, std::chrono::milliseconds patience);

private:
    // Until `ending` (when not empty) has arrived, the service closed, or `patience` passed.
    std::string Read(std::chrono::milliseconds patience, const std::string& ending, bool& closed);

    int fd = -1;
};

} // namespace Testing
