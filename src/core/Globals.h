#pragma once

#include "engine/core/Ref.h"

namespace Velmora {

class Scenario;

// The registry of the managers the simulation runs with.
class Globals {
public:
    // The running scenario; empty when none is loaded.
    inline static Engine::Ref<Scenario> scenario;
};

} // namespace Velmora
