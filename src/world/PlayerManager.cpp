/*
 * Holds the shared record of the player and acts on it: it prepares hands, inventory and
 * instruments at scenario start, forwards taps to the avatar's walker and runs scripted walks.
 * Other code reaches it through Globals, where Awake puts it. The avatar must be set before
 * SimulationStarted, which takes playerWalker from it; LateUpdate forwards no taps while
 * playerWalker is empty. SetDestination looks the walker up again after its delay instead of
 * relying on the stored one.
 */
#include "world/PlayerManager.h"

#include "core/Globals.h"
#include "core/PlayerMenus.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "world/ControlSchemeHandler.h"
#include "world/DisableableMouseLook.h"
#include "world/PlayerWalker.h"
#include "world/TakeableObject.h"
#include "world/TakeableThermometer.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerManager, Engine::Behaviour, "Velmora.PlayerManager") {
    type.Field("playerName", &PlayerManager::playerName)
        .Field("role", &PlayerManager::role)
        .Field("avatar", &PlayerManager::avatar)
        .Field("headAttachment", &PlayerManager::headAttachment)
        .Field("spawnWithFists", &PlayerManager::spawnWithFists)
        .Field("spawnWithThermometer", &PlayerManager::spawnWithThermometer)
        .Method("SimulationStarted", &PlayerManager::SimulationStarted)
        .Method("ActivateTutorialMessages", &PlayerManager::ActivateTutorialMessages)
        .Method("DisableTutorialMessages", &PlayerManager::DisableTutorialMessages);
}

namespace {
const Engine::Vector3 OutOfSight{0.f, -1000.f, 0.f};
constexpr const char* InventoryMenuType = "Velmora.InventoryMenu";

// Searches by registered type name, so the menu's own header is not needed here; if that
// registered name changes, the constant above must change with it.
Engine::Component* FindInventoryMenu() {
    Engine::GameObject* menus = Globals::MenuObject.Get();
    if (!menus) return nullptr;
    for (Engine::Component* c : menus->GetComponentsInChildren<Engine::Component>(true))
        if (c->GetType().fullName == InventoryMenuType) return c;
    return nullptr;
}
} // namespace

Engine::GameObject* PlayerManager::Avatar() {
    // Without a registered manager the answer is nullptr, the same as for a manager whose avatar
    // is unset, so callers need just one check.
    const PlayerManager* player = Globals::playerManager.Get();
    return player ? player->avatar.Get() : nullptr;
}

void PlayerManager::Awake() {
    Globals::playerManager = this;
}

void PlayerManager::LateUpdate() {
    PlayerWalker* walker = playerWalker.Get();
    // Choosing a custom destination's point takes taps in the gamer scheme too.
    if (walker && (!UserSettings::gamerControls || walker->customWaypointMode))
        walker->DoSimpleControlMovement(
            ControlSchemeHandler::isTapping,
            {ControlSchemeHandler::startedTouchPosition.x, ControlSchemeHandler::startedTouchPosition.y, 0.f});
}

void PlayerManager::SimulationStarted() {
    // One scenario's washing never decides the next one's score.
    handGerms = StartingHandGerms;
    // This has to come before the instruments are made, because MakeInstrument puts them into this
    // list through take; clearing afterwards would drop them again.
    inventory.clear();
    if (spawnWithFists && !MakeInstrument<TakeableProjectileWeapon>("Fists", playerFists))
        Engine::Log::Error("PlayerManager::SimulationStarted::Tried to spawn with fists but couldn't.");
    if (spawnWithThermometer) MakeInstrument<TakeableThermometer>("Thermometer", playerThermometer);
    inventoryMenu = FindInventoryMenu();
    if (!inventoryMenu)
        Engine::Log::Error(
            "PlayerManager::SimulationStarted::Couldn't find an InventoryMenu on the Menus game object.");
    if (Engine::GameObject* body = avatar.Get())
        playerWalker = body->GetComponent<PlayerWalker>();
    else
        Engine::Log::Error(
            "PlayerManager::SimulationStarted::The simulation has started but no player has been spawned!");
}

// Replaces whatever `held` refers to: the old instrument is destroyed first, so repeated scenario
// starts do not pile up copies. `held` is emptied at once and filled only on success, so after a
// failure it refers to nothing.
template <typename Instrument>
Engine::GameObject* PlayerManager::MakeInstrument(const char* templateName, Engine::Ref<Engine::GameObject>& held) {
    if (Engine::GameObject* old = held.Get()) Engine::Object::Destroy(old);
    held = nullptr;
    const Engine::Template* stored = Engine::Template::Find(templateName);
    Engine::GameObject* made = stored ? Engine::Object::Instantiate(*stored) : nullptr;
    auto* carried = made ? made->GetComponent<Instrument>() : nullptr;
    // Covers a missing template, a failed instantiation and an object without the wanted
    // component. Only in the last case is there an object to destroy, which would otherwise stay
    // in the scene unused.
    if (!carried) {
        if (made) Engine::Object::Destroy(made);
        return nullptr;
    }
    made->transform().SetPosition(OutOfSight);
    take(carried);
    held = made;
    return made;
}

void PlayerManager::take(TakeableObject* t) {
    if (!t) return;
    // Taking the same object again keeps its single entry and its first place in the order.
    if (std::find(inventory.begin(), inventory.end(), t) == inventory.end()) inventory.emplace_back(t);
    t->isTaken = true;
}

void PlayerManager::SetWalkerParameters(const WalkerDestination& wd) {
    if (auto* walker = GetComponent<Walker>()) walker->SetWalkerDestination(wd);
}

void PlayerManager::ActivateTutorialMessages() {
    PlayerMenus::ShowTutorialHints(true);
}

void PlayerManager::DisableTutorialMessages() {
    PlayerMenus::ShowTutorialHints(false);
}

// The destination is taken by value because the coroutine outlives the call that starts it; a
// reference could dangle by the time the delay ends. A missing avatar or waypoint is logged and
// ends the routine, while a missing walker is logged but still lets the obstacle be switched off.
Engine::Routine PlayerManager::SetDestination(WalkerDestination destination) {
    if (destination.destination.empty()) {
        Engine::Log::Info("PlayerManager::SetDestination::No destination given; the player stays.");
        co_return;
    }
    co_await Engine::WaitForSeconds(destination.delay);
    // This concerns a walker on the manager's own object; the avatar's walker receives the
    // destination separately below.
    SetWalkerParameters(destination);
    // The avatar may have gone with its scene during the delay.
    Engine::GameObject* body = avatar.Get();
    if (!body) {
        Engine::Log::Info("PlayerManager::SetDestination::No player has been spawned to walk to " +
                          destination.destination + ".");
        co_return;
    }
    PlayerWalker* walker = body->GetComponent<PlayerWalker>();
    // The walker keeps the record, and with it one marker for custom points.
    if (walker) walker->SetWalkerDestination(destination);
    // With a walker, the waypoint is taken from the copy it has just stored, so
    // SetWalkerDestination must run before this.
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
        // PlayerNetworked sets mouse look to rotate the avatar, so it is paused before the walker
        // takes over.
        DisableableMouseLook::Pause();
        // The order matters: the walk under way ends first, then the new target is set, and only
        // then does the walker set off.
        walker->Stop();
        walker->SetTarget(waypoint->transform().position(), nullptr);
        walker->Go();
    } else {
        Engine::Log::Info("PlayerManager::SetDestination::Tried to set destination of " + name() +
                          " but no PlayerWalker component found.");
    }
    // The avatar's own obstacle would carve the mesh it walks on.
    if (auto* obstacle = body->GetComponent<Engine::NavMeshObstacle>()) obstacle->SetEnabled(false);
    co_await Engine::NextFrame();
}

} // namespace Velmora
