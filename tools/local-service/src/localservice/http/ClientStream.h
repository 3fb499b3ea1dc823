#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace Velmora::LocalService {

// One request's view of a client connection for the request reader: first the bytes that arrived
// before the handover, then the socket, until one deadline for the rest of the request. Replies are
// written straight to the socket.
class ClientStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    ClientStream(int socket, std::string address, int port, std::string received,
                 Clock::time_point readDeadline, std::chrono::milliseconds writeTime);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override;

    // What arrived but the request did not use: the start of the next one.
    std::string TakeUnread();
    // Whether a read found the deadline passed or the connection ended: whatever the reply said, the
    // rest of the request may still be on its way, and could be read as the next one.
    bool ReadFailed() const { return readFailed; }

private:
    bool WaitFor(short events, int milliseconds) const;

    int fd;
    std::string address;
    int port;
    std::string received;
    std::size_t used = 0;
    bool readFailed = false;
    Clock::time_point readDeadline;
    std::chrono::milliseconds writeTime;
};

} // namespace Velmora::LocalService
