#pragma once

#include <cstdint>
#include <string>

namespace Velmora::LocalService {

// The newest build of a simulation's client on one platform, and where it is offered.
struct ClientBuild {
    std::int64_t number = 0;
    std::string url;
};

} // namespace Velmora::LocalService
