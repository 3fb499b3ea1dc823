#pragma once

#include "scenario/Response.h"

namespace Velmora {

// The responses that one event key can trigger.
class InteractResponse {
public:
    virtual ~InteractResponse() = default;

    // The first response whose condition holds, or null when none does.
    virtual Response* SelectResponse() = 0;
};

} // namespace Velmora
