#pragma once

#include <chrono>

namespace Engine {

// How long a transfer may take to connect, and the slowest it may run before it is given up. A
// transfer that trips either ends failed with status 0, so no request waits for ever.
struct WebTimeouts {
    std::chrono::milliseconds connect{std::chrono::seconds(30)};
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedTime{60};
};

} // namespace Engine
