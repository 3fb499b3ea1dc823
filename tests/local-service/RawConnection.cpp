/*
 * Wraps a plain TCP socket whose reads are limited in time. A failed set-up leaves the descriptor
 * at -1, which Connected and Send report as false; both public read methods share one loop that
 * differs only in when it stops.
 */
#include "local-service/RawConnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

namespace {

sockaddr_in Address(const std::string& ip, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
    return address;
}

} // namespace

RawConnection::RawConnection(int port, const std::string& fromAddress) {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free local port. Binding has to come before connecting, since
    // it sets the source address the service sees.
    const sockaddr_in from = Address(fromAddress, 0);
    const sockaddr_in to = Address("127.0.0.1", port);
    if (fd >= 0 && (bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
                    connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)) {
        close(fd);
        fd = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd >= 0) close(fd);
}

bool RawConnection::Send(const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into a false result instead of a SIGPIPE
    // that would end the test program. A partial write counts as a failure too.
    return fd >= 0 &&
           send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool RawConnection::OpenAndSilent() {
    char byte = 0;
    // Peeking leaves a byte that has arrived in place for a later read. A count of 0 means the
    // service closed, and only "would block" means open and silent.
    const ssize_t count = recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

std::string RawConnection::Read(std::chrono::milliseconds patience, const std::string& ending, bool& closed) {
    closed = false;
    std::string received;
    // The deadline is fixed once, so a service that sends a byte now and then cannot stretch the
    // wait beyond the patience given.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!closed && (ending.empty() || received.find(ending) == std::string::npos)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd entry{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&entry, 1, static_cast<int>(left.count())) <= 0) break;
        char bytes[4096];
        // Up to 4096 bytes are taken at a time, so the result can run on past the ending. An error
        // counts as closed, just as an orderly end does.
        const ssize_t count = recv(fd, bytes, sizeof bytes, 0);
        if (count > 0)
            received.append(bytes, static_cast<std::size_t>(count));
        else
            closed = true;
    }
    return received;
}

std::string RawConnection::ReadUntilClosed(std::chrono::milliseconds patience, bool& closed) {
    return Read(patience, {}, closed);
}

std::string RawConnection::ReadUntil(const std::string& ending, std::chrono::milliseconds patience) {
    // The flag is dropped here, so a caller has to look for the ending in the text to know whether
    // it came.
    bool closed = false;
    return Read(patience, ending, closed);
}

} // namespace Testing
