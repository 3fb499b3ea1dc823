/*
 * Turns a floor's surface name into its footstep round robin once, in Start, through the map of
 * the global manager.
 */
#include "world/GroundSurface.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "world/RoundRobinManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::GroundSurface, Engine::Behaviour, "Velmora.GroundSurface") {
    type.Field("surfaceName", &GroundSurface::surfaceName);
}

void GroundSurface::Start() {
    const RoundRobinManager* manager = Globals::roundRobinManager.Get();
    if (!manager) return;
    const auto found = manager->roundRobin.find(surfaceName);
    // A name missing from the map and an entry that holds none both end as null and log the same
    // error.
    footstepRoundRobin = found != manager->roundRobin.end() ? found->second : nullptr;
    if (!footstepRoundRobin)
        Engine::Log::Error("Couldn't find a footstep audio round robin for " + surfaceName);
}

} // namespace Velmora
