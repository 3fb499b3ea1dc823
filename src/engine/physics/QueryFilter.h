#pragma once

#include "engine/core/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace Engine {

// Which colliders a cast or overlap query reports. Made from a bare layer mask where only the
// layers matter.
struct QueryFilter {
    QueryFilter(int layerMask = LayerMask::defaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
        : layerMask(layerMask), triggers(triggers) {}

    int layerMask;
    QueryTriggerInteraction triggers;
    // A cast does not report the colliders it starts inside (or, for a sphere, overlapping), so that
    // a character's own probe never finds the character.
    bool skipStartInside = true;
};

} // namespace Engine
