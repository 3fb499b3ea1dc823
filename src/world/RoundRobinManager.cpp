/*
 * Indexes the scene's footstep sets by surface name on waking, then takes the set named "default"
 * from that index, or null with a log entry.
 */
#include "world/RoundRobinManager.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::RoundRobinManager, Engine::Behaviour, "Velmora.RoundRobinManager") {}

void RoundRobinManager::Awake() {
    PopulateRoundRobins();
    const auto found = roundRobin.find("default");
    defaultFootstepRoundRobin = found != roundRobin.end() ? found->second : nullptr;
    if (!defaultFootstepRoundRobin)
        Engine::Log::Info("Could not find a 'default' ground surface round robin.");
}

void RoundRobinManager::PopulateRoundRobins() {
    // Starting from empty lets a later call rebuild the index; defaultFootstepRoundRobin is chosen
    // in Awake and stays as it was.
    roundRobin.clear();
    for (AudioRoundRobin* set : Engine::ObjectQueries::FindObjectsOfType<AudioRoundRobin>())
        if (!roundRobin.emplace(set->surfaceName, set).second)
            Engine::Log::Warning("RoundRobinManager::PopulateRoundRobins::A second set for the surface '" +
                                 set->surfaceName + "' is ignored.");
}

} // namespace Velmora
