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

} // namespace Velmora
