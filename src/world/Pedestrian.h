#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Velmora {

// Marks a background passer-by that a pedestrian spawner counted. However it goes (arrival at its
// waypoint, the scenario's unload, any other destruction), it leaves the count once, so that
// spawners never stop for good; after a reset of the count it leaves nothing.
class Pedestrian : public Engine::Component {
public:
    // The count's generation this pedestrian was counted in.
    std::uint64_t countedIn = 0;
    // Still part of the count.
    bool counted = false;

    void OnDestroy() override;
};

} // namespace Velmora
