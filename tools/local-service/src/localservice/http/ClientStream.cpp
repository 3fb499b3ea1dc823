/*
 * Feeds one request to the HTTP library from a buffer of bytes already received and then from the
 * socket, and sends the reply back. Reads share one fixed deadline, whereas writes get a fresh
 * time limit at each wait. Once the request is done, TakeUnread gives up the bytes left in the
 * buffer.
 */
#include "localservice/http/ClientStream.h"

#include "localservice/http/SocketAddress.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace Velmora::LocalService {

ClientStream::ClientStream(int socket, std::string address, int port, std::string received,
                           Clock::time_point readDeadline, std::chrono::milliseconds writeTime)
    : fd(socket), address(std::move(address)), port(port), received(std::move(received)),
      readDeadline(readDeadline), writeTime(writeTime) {}

bool ClientStream::WaitFor(short events, int milliseconds) const {
    pollfd entry{fd, events, 0};
    int ready = 0;
    do {
        // A negative timeout would make poll wait forever, hence the floor of 0. A hangup or error
        // also counts as ready, and the next recv or send then reports it.
        ready = poll(&entry, 1, std::max(milliseconds, 0));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool ClientStream::is_readable() const {
    // Buffered bytes stay readable after the deadline, since no waiting is needed for them.
    if (used < received.size()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(readDeadline - Clock::now());
    return left.count() > 0 && WaitFor(POLLIN, static_cast<int>(left.count()));
}

bool ClientStream::is_writable() const {
    return WaitFor(POLLOUT, static_cast<int>(writeTime.count()));
}

ssize_t ClientStream::read(char* bytes, size_t size) {
    // One call serves either the buffer or the socket, so it may return fewer bytes than asked
    // for.
    if (used < received.size()) {
        const std::size_t count = std::min(size, received.size() - used);
        std::memcpy(bytes, received.data() + used, count);
        used += count;
        return static_cast<ssize_t>(count);
    }
    while (is_readable()) {
        const ssize_t count = recv(fd, bytes, size, 0);
        if (count > 0) return count;
        // EAGAIN and EINTR go back through is_readable, which checks the deadline again; a count
        // of 0 means the peer has ended its side.
        if (count == 0 || (errno != EAGAIN && errno != EINTR)) break;
    }
    readFailed = true;
    return -1;
}

ssize_t ClientStream::write(const char* bytes, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL makes a broken connection an error here instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t count = send(fd, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        // A slow client that keeps making room is not cut off; one that makes none for a whole
        // writeTime ends the write with -1.
        if (count < 0 && errno == EAGAIN && is_writable()) continue;
        return -1;
    }
    return static_cast<ssize_t>(sent);
}

void ClientStream::get_remote_ip_and_port(std::string& ip, int& remotePort) const {
    ip = address;
    remotePort = port;
}

void ClientStream::get_local_ip_and_port(std::string& ip, int& localPort) const {
    const SocketAddress local = SocketAddress::LocalOf(fd);
    ip = local.ip;
    localPort = local.port;
}

int ClientStream::socket() const {
    return fd;
}

std::string ClientStream::TakeUnread() {
    std::string unread = received.substr(used);
    received.clear();
    used = 0;
    return unread;
}

} // namespace Velmora::LocalService
