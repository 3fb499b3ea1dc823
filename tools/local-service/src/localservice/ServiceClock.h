#pragma once

#include <cstdint>
#include <functional>

namespace Velmora::LocalService {

// Wall-clock seconds since 1970; tests pass their own to step through inactivity limits and expiries.
using ServiceClock = std::function<std::int64_t()>;

ServiceClock SystemClock();

} // namespace Velmora::LocalService
