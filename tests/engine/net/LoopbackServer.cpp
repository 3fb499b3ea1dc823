#include "engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <strings.h>

namespace Testing {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Reads one request: the head up to the blank line, then Content-Length bytes of body.
bool ReadRequest(int connection, ReceivedRequest& request) {
    std::string data;
    char buffer[8192];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    std::string_view head(data.data(), headEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = std::string(requestLine.substr(0, firstSpace));
    request.target = std::string(requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    for (std::size_t at = lineEnd; at != std::string_view::npos && at < head.size();) {
        const auto start = at + 2;
        const auto end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end == std::string_view::npos ? end : end - start);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            auto value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        at = end;
    }
    const std::size_t bodyLength = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < bodyLength) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        request.body.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace

std::string ReceivedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

bool ReceivedRequest::HasHeader(std::string_view name) const {
    for (const auto& header : headers)
        if (SameName(header.first, name)) return true;
    return false;
}

LoopbackServer::LoopbackServer(Handler handler) : handler(std::move(handler)) {
    listener = BindLoopback(port);
    if (listener < 0 || ::listen(listener, 16) != 0 || ::pipe(wake) != 0) std::abort();
    thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    const char stop = 'x';
    [[maybe_unused]] const auto written = ::write(wake[1], &stop, 1);
    thread.join();
    ::close(listener);
    ::close(wake[0]);
    ::close(wake[1]);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
    std::lock_guard lock(mutex);
    return received;
}

int LoopbackServer::ClosedPort() {
    int port = 0;
    const int fd = BindLoopback(port);
    ::close(fd);
    return port;
}

void LoopbackServer::Serve() {
    for (;;) {
        pollfd watched[2] = {{listener, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents) return;
        if (!(watched[0].revents & POLLIN)) continue;
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Handle(connection);
        ::close(connection);
    }
}

void LoopbackServer::Handle(int connection) {
    ReceivedRequest request;
    if (!ReadRequest(connection, request)) return;
    {
        std::lock_guard lock(mutex);
        received.push_back(request);
    }
    const ServerReply reply = handler(request);
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (!SendAll(connection, head)) return;
    if (!reply.stallAfter) {
        SendAll(connection, reply.body);
        return;
    }
    if (SendAll(connection, std::string_view(reply.body).substr(0, *reply.stallAfter))) Stall(connection);
}

void LoopbackServer::Stall(int connection) {
    for (;;) {
        pollfd watched[2] = {{connection, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        // Stopping leaves the wake byte in place for the accept loop.
        if (watched[1].revents) return;
        char byte;
        if (::recv(connection, &byte, 1, 0) <= 0) return;
    }
}

} // namespace Testing
