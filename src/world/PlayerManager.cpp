#include "world/PlayerManager.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "world/PlayerWalker.h"
#include "world/TakeableObject.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerManager, Engine::Behaviour, "Velmora.PlayerManager") {
    type.Field("playerName", &PlayerManager::playerName)
        .Field("role", &PlayerManager::role)
        .Field("avatar", &PlayerManager::avatar)
        .Field("headAttachment", &PlayerManager::headAttachment)
        .Method("SimulationStarted", &PlayerManager::SimulationStarted);
}

void PlayerManager::Awake() {
    Globals::playerManager = this;
}

void PlayerManager::SimulationStarted() {
    // One scenario's washing never decides the next one's score.
    handGerms = StartingHandGerms;
    if (!avatar)
        Engine::Log::Error(
            "PlayerManager::SimulationStarted::The simulation has started but no player has been spawned!");
}

void PlayerManager::take(TakeableObject* t) {
    if (t && std::find(inventory.begin(), inventory.end(), t) == inventory.end()) inventory.emplace_back(t);
}

Engine::Routine PlayerManager::SetDestination(WalkerDestination destination) {
    co_await Engine::WaitForSeconds(destination.delay);
    PlayerWalker* walker = avatar ? avatar->GetComponent<PlayerWalker>() : nullptr;
    // The walker keeps the record, and with it one marker for custom points.
    if (walker) walker->SetWalkerDestination(destination);
    Engine::GameObject* waypoint =
        walker ? walker->walkerDestination.GetWaypoint() : destination.GetWaypoint();
    if (!waypoint) {
        Engine::Log::Info("PlayerManager::SetDestination::Could not find waypoint '" +
                          destination.destination + " Waypoint'.");
        co_return;
    }
    Engine::Log::Info("PlayerManager::SetDestination:: Trying to walk to " + destination.destination);
    if (walker) {
        walker->SetEnabled(true);
        walker->Stop();
        walker->SetTarget(waypoint->transform().position(), nullptr);
        walker->Go();
    } else {
        Engine::Log::Info("PlayerManager::SetDestination::Tried to set destination of " + name() +
                          " but no PlayerWalker component found.");
    }
    // The avatar's own obstacle would carve the mesh it walks on.
    if (auto* obstacle = avatar ? avatar->GetComponent<Engine::NavMeshObstacle>() : nullptr)
        obstacle->SetEnabled(false);
    co_await Engine::NextFrame();
}

} // namespace Velmora
