#include "world/PlayerManager.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerManager, Engine::Behaviour, "Velmora.PlayerManager") {
    type.Field("playerName", &PlayerManager::playerName)
        .Field("role", &PlayerManager::role)
        .Field("avatar", &PlayerManager::avatar)
        .Method("SimulationStarted", &PlayerManager::SimulationStarted);
}

void PlayerManager::Awake() {
    Globals::playerManager = this;
}

void PlayerManager::SimulationStarted() {
    if (!avatar)
        Engine::Log::Error(
            "PlayerManager::SimulationStarted::The simulation has started but no player has been spawned!");
}

Engine::Routine PlayerManager::SetDestination(WalkerDestination destination) {
    co_await Engine::WaitForSeconds(destination.delay);
    if (!destination.GetWaypoint()) {
        Engine::Log::Info("PlayerManager::SetDestination::Could not find waypoint '" + destination.destination +
                          " Waypoint'.");
        co_return;
    }
    Engine::Log::Info("PlayerManager::SetDestination:: Trying to walk to " + destination.destination);
    // The avatar has no player walker component in this build, so the walk cannot be handed over.
    Engine::Log::Info("PlayerManager::SetDestination::Tried to set destination of " + name() +
                      " but no PlayerWalker component found.");
}

} // namespace Velmora
