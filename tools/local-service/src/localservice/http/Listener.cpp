/*
 * Opens one listening socket on the first resolved address that accepts it and hands out
 * connections from it. The descriptor is -1 whenever nothing is open, which keeps the search in
 * Bind going and lets Close be called repeatedly.
 */
#include "localservice/http/Listener.h"

#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Velmora::LocalService {

Listener::~Listener() {
    Close();
}

int Listener::Bind(const std::string& host, int port) {
    Close();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    for (const addrinfo* candidate = found; candidate && fd < 0; candidate = candidate->ai_next) {
        fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                    candidate->ai_protocol);
        if (fd < 0) continue;
        const int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Close sets the descriptor back to -1, so the loop goes on to the next address.
        if (bind(fd, candidate->ai_addr, candidate->ai_addrlen) != 0 || listen(fd, SOMAXCONN) != 0) Close();
    }
    freeaddrinfo(found);
    // Asked of the socket itself, because port 0 leaves the choice to the system.
    return fd < 0 ? -1 : SocketAddress::LocalOf(fd).port;
}

std::optional<Listener::Accepted> Listener::Accept() {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int socket = accept4(fd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
        // Kept at once, since a later library call may overwrite errno.
        lastError = errno;
        return std::nullopt;
    }
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return Accepted{socket, SocketAddress::From(reinterpret_cast<const sockaddr*>(&peer))};
}

void Listener::Close() {
    if (fd >= 0) close(fd);
    fd = -1;
}

} // namespace Velmora::LocalService
