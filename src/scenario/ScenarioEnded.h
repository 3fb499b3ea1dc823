#pragma once

#include "engine/core/Event.h"

#include <cstdint>

namespace Velmora {

// The end of a run, published once its closing delay has passed, for whoever shows it: the score
// card opens on it. Subscriptions are the program's wiring and outlast the resets between tests.
struct ScenarioEnded {
    // The running score total the run ended with.
    std::int32_t score = 0;

    // The scenario a response offered to play next, for the score card to offer; 0 for none. Cleared
    // by every load and unload.
    inline static std::int32_t followUpScenarioID = 0;

    static Engine::Event<const ScenarioEnded&>& Published();
};

} // namespace Velmora
