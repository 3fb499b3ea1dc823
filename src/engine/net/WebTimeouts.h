#pragma once

#include <chrono>

namespace Engine {

// How long a transfer may take to connect, the slowest it may run, and how long it may take as a
// whole: `overall` plus the time its announced size (the form it posts, the reply's length once the
// reply says it) takes at `assumedBytesPerSecond`, redirects included. So a small request has tens
// of seconds and a download time by its size, and a service that drips its reply a byte at a time
// cannot hold a request for ever. A transfer that trips any of them ends failed with status 0.
struct WebTimeouts {
    std::chrono::milliseconds connect{std::chrono::seconds(30)};
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedTime{60};
    std::chrono::milliseconds overall{std::chrono::seconds(30)};
    long assumedBytesPerSecond = 16 * 1024;
};

} // namespace Engine
