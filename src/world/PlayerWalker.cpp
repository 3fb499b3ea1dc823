#include "world/PlayerWalker.h"

#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "online/SessionManager.h"
#include "world/DisableableMouseLook.h"
#include "world/RootMotionOverride.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerWalker, Velmora::Walker, "Velmora.PlayerWalker") {
    type.Field("interactDistance", &PlayerWalker::interactDistance)
        .Field("floorClickIndicator", &PlayerWalker::floorClickIndicator)
        .Field("timeBetweenMovementClicks", &PlayerWalker::timeBetweenMovementClicks)
        .Field("topDown", &PlayerWalker::topDown)
        .Method("LogLocation", &PlayerWalker::LogLocation);
}

namespace {
constexpr float FirstPersonReach = 4.5f;
constexpr float LogPeriod = 5.f;
constexpr float PlayerTargetRange = 0.65f;
} // namespace

void PlayerWalker::Start() {
    if (floorClickIndicator.empty() && Engine::Template::Find("AuraModular"))
        floorClickIndicator = "AuraModular";
    const bool simple = !UserSettings::gamerControls;
    SetEnabled(simple);
    if (agent) agent->SetEnabled(simple);
    StartCoroutine(LogLocationEvery(LogPeriod));
    // The player's posture follows its walks itself rather than holding them back.
    sitter = nullptr;
    closerTime = 1.f;
}

void PlayerWalker::OnEnable() {
    Walker::OnEnable();
    rmOverride = GetComponent<RootMotionOverride>();
    if (!rmOverride) rmOverride = gameObject().AddComponent<RootMotionOverride>();
}

void PlayerWalker::OnDisable() {
    Walker::OnDisable();
    if (rmOverride) Engine::Object::Destroy(rmOverride.Get());
    rmOverride = nullptr;
}

void PlayerWalker::Stop() {
    if (rmOverride) Engine::Object::Destroy(rmOverride.Get());
    rmOverride = nullptr;
}

void PlayerWalker::DoSimpleControlMovement(bool tapping, const Engine::Vector3& tapStart) {
    if (locked || !tapping) return;
    doRayScreenPoint(tapStart);
    // A tap that found no floor ends the walk under way.
    if (!locked && agent && agent->speed > 0.05f) OnTargetReached();
}

Engine::Vector3 PlayerWalker::doRayScreenPoint(const Engine::Vector3& screenPosition) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return Engine::Vector3(0.f);
    const float reach = topDown ? interactDistance : FirstPersonReach;
    const int mask = topDown ? 1 << overheadFloorLayer : Engine::LayerMask::allLayers;
    const auto hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), reach, Engine::QueryFilter(mask));
    if (!hit) return Engine::Vector3(0.f);
    if (hit->collider && hit->collider->gameObject().CompareTag("Floor")) {
        LockAndTimedRelease(timeBetweenMovementClicks);
        walkTo(hit->point);
    }
    return hit->point;
}

void PlayerWalker::walkTo(const Engine::Vector3& point) {
    tapDestination = WalkerDestination::CreateDefaultInstance();
    tapDestination.npcid = "player";
    tapDestination.SetXYZ(point.x, point.y, point.z);
    tapDestination.targetRange = PlayerTargetRange;
    SetEnabled(true);
    // The view follows the walk until it ends.
    DisableableMouseLook::Pause();
    SetWalkerDestination(tapDestination);
    WalkToCurrentTarget();
    Go(this);
    LockAndTimedRelease(timeBetweenMovementClicks);
    PlaceIndicator(point);
}

void PlayerWalker::PlaceIndicator(const Engine::Vector3& point) {
    const Engine::Vector3 at = point + Engine::Vector3(0.f, 0.2f, 0.f);
    if (Engine::GameObject* marker = currentIndicator.Get()) {
        marker->transform().SetPosition(at);
        return;
    }
    const Engine::Template* indicator =
        floorClickIndicator.empty() ? nullptr : Engine::Template::Find(floorClickIndicator);
    if (indicator) currentIndicator = Engine::Object::Instantiate(*indicator, at, Engine::IdentityRotation());
}

void PlayerWalker::OnTargetReached() {
    EndProgressCheck();
    locked = false;
    targetReached = true;
    if (currentIndicator) Engine::Object::Destroy(currentIndicator.Get());
    currentIndicator = nullptr;
    DisableableMouseLook::Unpause();
    if (!transformTarget) target = Engine::Vector3(0.f);
    if (AnimatorSpeed() != 0.f) SetSpeed(0.f);
    Stop();
    SendArrived();
    SetEnabled(false);
}

void PlayerWalker::LockAndTimedRelease(float duration) {
    StartCoroutine(LockFor(duration));
}

Engine::Routine PlayerWalker::LockFor(float duration) {
    locked = true;
    co_await Engine::WaitForSeconds(duration);
    locked = false;
}

Engine::Routine PlayerWalker::LogLocationEvery(float seconds) {
    while (true) {
        co_await Engine::WaitForSeconds(seconds);
        LogLocation();
    }
}

void PlayerWalker::LogLocation() {
    if (SessionManager* session = Globals::sessionManager.Get())
        session->LogAction("player at", PointText(transform().position()));
}

} // namespace Velmora
