/*
 * Turns screen taps and direct calls into walks of the player along the navigation mesh, and shows
 * each walk with a floor marker and a trail. A tap passes through DoSimpleControlMovement to a ray
 * cast, and a floor hit leads to walkTo, which enables the component, pauses the mouse look and
 * starts the walk. OnTargetReached undoes all this, tells the requester and disables the component
 * again. The locked flag, released by a timer, keeps taps from being handled in quick succession.
 */
#include "world/PlayerWalker.h"

#include "core/Globals.h"
#include "core/MenuNavigation.h"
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
#include "world/PlayerAnimationController.h"
#include "world/RootMotionOverride.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerWalker, Velmora::Walker, "Velmora.PlayerWalker") {
    // DrawPath is overloaded, so the cast below is needed to pick the version without arguments.
    type.Field("interactDistance", &PlayerWalker::interactDistance)
        .Field("floorClickIndicator", &PlayerWalker::floorClickIndicator)
        .Field("timeBetweenMovementClicks", &PlayerWalker::timeBetweenMovementClicks)
        .Field("debugLine", &PlayerWalker::debugLine)
        .Field("pathParticle", &PlayerWalker::pathParticle)
        .Field("drawPathParticles", &PlayerWalker::drawPathParticles)
        .Field("topDown", &PlayerWalker::topDown)
        .Field("customWaypointMode", &PlayerWalker::customWaypointMode)
        .Method("LogLocation", &PlayerWalker::LogLocation)
        .Method("DrawPath", static_cast<void (PlayerWalker::*)()>(&PlayerWalker::DrawPath))
        .Method("clearPathParticles", &PlayerWalker::clearPathParticles);
}

namespace {
// Replaces interactDistance as the ray's length whenever the top-down view is closed.
constexpr float FirstPersonReach = 4.5f;
constexpr float PathDrawDelay = 0.2f;
constexpr float PathMarkerSpacing = 0.3f;
constexpr float PathMarkerHeight = 0.2f;
constexpr float LogPeriod = 5.f;
constexpr float PlayerTargetRange = 0.65f;
constexpr float DebugLineWidth = 0.1f;
} // namespace

void PlayerWalker::Start() {
    if (floorClickIndicator.empty() && Engine::Template::Find("AuraModular"))
        floorClickIndicator = "AuraModular";
    if (debugLine) {
        line = gameObject().AddComponent<Engine::LineRenderer>();
        line->startWidth = line->endWidth = DebugLineWidth;
        ShowLine(false);
    }
    // An empty template name means no trail: DrawPath returns before placing markers.
    if (drawPathParticles && pathParticle.empty()) pathParticle = "PathParticle Sparks";
    // In the gamer scheme both the walker and its agent start disabled; walkTo enables the walker
    // when a walk is asked for.
    const bool simple = !UserSettings::gamerControls;
    SetEnabled(simple);
    if (agent) agent->SetEnabled(simple);
    StartCoroutine(LogLocationEvery(LogPeriod));
    // The player's posture follows its walks itself rather than holding them back.
    sitter = nullptr;
    closerTime = 1.f;
}

void PlayerWalker::LateUpdate() {
    if (agent && line && line->enabled()) DrawLine(agent->path().corners);
}

void PlayerWalker::ShowLine(bool shown) const {
    if (Engine::LineRenderer* drawn = line.Get()) drawn->SetEnabled(shown);
}

void PlayerWalker::DrawLine(const std::vector<Engine::Vector3>& corners) const {
    Engine::LineRenderer* drawn = line.Get();
    if (!drawn) return;
    drawn->positions = corners;
    // The path's first corner is where it was computed from. Replacing it with the current
    // position keeps the line attached to the player as it moves.
    if (!corners.empty()) drawn->positions.front() = transform().position();
}

void PlayerWalker::OnEnable() {
    Walker::OnEnable();
    // An override already on the object is taken over rather than doubled, and from then on the
    // walker destroys it like one it added.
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
    // Cleared at once because OnTargetReached calls Stop and then disables the component, which
    // brings OnDisable to the same reference.
    rmOverride = nullptr;
}

// The locked flag also tells whether the ray found a floor: a floor hit takes the lock, so the
// last check ends the current walk only if the flag is still false. This relies on LockFor setting
// the flag as soon as its coroutine starts.
void PlayerWalker::DoSimpleControlMovement(bool tapping, const Engine::Vector3& tapStart) {
    if (locked || !tapping) return;
    if (customWaypointMode) {
        const Engine::Vector3 chosen = doRayScreenPoint(tapStart);
        // The zero vector stands for a miss, so a hit exactly at the world origin is not taken as
        // a choice. Other hits count whether or not they are on a floor.
        if (chosen != Engine::Vector3(0.f)) WriteCustomPoint(chosen);
    }
    // Nothing in the system points a virtual-reality ray, so taps always come from the screen.
    doRayScreenPoint(tapStart);
    // A tap that found no floor ends the walk under way.
    if (!locked && agent && agent->speed > 0.05f) OnTargetReached();
}

void PlayerWalker::WriteCustomPoint(const Engine::Vector3& point) {
    if (customWalkerDestination) {
        customWalkerDestination->destX = point.x;
        customWalkerDestination->destY = point.y;
        customWalkerDestination->destZ = point.z;
    }
    // Even without a destination record to fill, the mode ends and the menu the player came from
    // reopens.
    customWaypointMode = false;
    MenuNavigation::OpenLastMenu();
}

Engine::Vector3 PlayerWalker::doRayScreenPoint(const Engine::Vector3& screenPosition) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return Engine::Vector3(0.f);
    // The top-down mask holds the single bit 1 << 14, so the ray passes through everything that is
    // not on the overhead floor layer.
    const int mask = topDown ? 1 << overheadFloorLayer : Engine::LayerMask::allLayers;
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition),
                                              topDown ? interactDistance : FirstPersonReach, Engine::QueryFilter(mask));
    if (!hit) return Engine::Vector3(0.f);
    // A hit on anything else has no side effect here; the caller just gets its position.
    if (hit->collider && hit->collider->gameObject().CompareTag("Floor")) {
        LockAndTimedRelease(timeBetweenMovementClicks);
        // In custom-point mode the tap only chooses the point.
        if (!customWaypointMode) walkTo(hit->point);
    }
    return hit->point;
}

// The destination must be filled in before SetWalkerDestination receives it, and that call must
// come before WalkToCurrentTarget. Enabling comes early because OnEnable supplies the root motion
// override for the walk.
void PlayerWalker::walkTo(const Engine::Vector3& point) {
    tapDestination = WalkerDestination::CreateDefaultInstance();
    tapDestination.npcid = "player";
    tapDestination.SetXYZ(point.x, point.y, point.z);
    tapDestination.targetRange = PlayerTargetRange;
    SetEnabled(true);
    ShowLine(true);
    // The view follows the walk until it ends.
    DisableableMouseLook::Pause();
    // Key-driven movement would compete with the walk, so it is off until OnTargetReached turns it
    // back on.
    if (UserSettings::gamerControls) SetBodyMovement(false);
    SetWalkerDestination(tapDestination);
    WalkToCurrentTarget();
    Go(this);
    LockAndTimedRelease(timeBetweenMovementClicks);
    StartCoroutine(DrawPathAfter(PathDrawDelay));
    PlaceIndicator(point);
}

void PlayerWalker::SetBodyMovement(bool on) const {
    if (auto* movement = GetComponent<PlayerAnimationController>()) movement->doMovement = on;
}

void PlayerWalker::PlaceIndicator(const Engine::Vector3& point) {
    const Engine::Vector3 at = point + Engine::Vector3(0.f, 0.2f, 0.f);
    // The marker of a walk still under way is moved instead of adding a second one.
    if (Engine::GameObject* marker = currentIndicator.Get()) {
        marker->transform().SetPosition(at);
        return;
    }
    const Engine::Template* indicator =
        floorClickIndicator.empty() ? nullptr : Engine::Template::Find(floorClickIndicator);
    if (indicator) currentIndicator = Engine::Object::Instantiate(*indicator, at, Engine::IdentityRotation());
}

// The flags, marker, view and speed are settled before SendArrived, so whoever receives the
// arrival finds the walk finished. Disabling comes last and also runs OnDisable.
void PlayerWalker::OnTargetReached() {
    EndProgressCheck();
    locked = false;
    targetReached = true;
    if (currentIndicator) Engine::Object::Destroy(currentIndicator.Get());
    currentIndicator = nullptr;
    DisableableMouseLook::Unpause();
    clearPathParticles();
    if (UserSettings::gamerControls) SetBodyMovement(true);
    // A fixed point is forgotten after arrival, while a target tied to a transform is kept.
    if (!transformTarget) target = Engine::Vector3(0.f);
    if (AnimatorSpeed() != 0.f) SetSpeed(0.f);
    ShowLine(false);
    Stop();
    SendArrived();
    SetEnabled(false);
}

Engine::Routine PlayerWalker::DrawPathAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    DrawPath();
}

void PlayerWalker::DrawPath() {
    if (agent) DrawPath(agent->path().corners);
}

void PlayerWalker::DrawPath(const std::vector<Engine::Vector3>& corners) {
    DrawLine(corners);
    clearPathParticles();
    if (pathParticle.empty() || !Engine::Template::Find(pathParticle)) return;
    // Each pair of neighbouring corners is one straight stretch, so a path with fewer than two
    // corners leaves no markers.
    for (std::size_t i = 1; i < corners.size(); ++i)
        DrawPathParticles(corners[i], corners[i - 1], PathMarkerSpacing, PathMarkerHeight);
}

void PlayerWalker::DrawPathParticles(const Engine::Vector3& start, const Engine::Vector3& end, float unitSize,
                                     float groundOffset) {
    const Engine::Template* marker = Engine::Template::Find(pathParticle);
    const float length = glm::distance(start, end);
    // A zero length would divide by zero in the interpolation below, and a step of zero or less
    // would never finish the loop.
    if (!marker || length == 0.f || unitSize <= 0.f) return;
    const Engine::Vector3 raise(0.f, groundOffset, 0.f);
    // A stretch of 1 m with a step of 0.3 gets four markers, at 0, 0.3, 0.6 and 0.9 m. The end is
    // left out; on a longer path it is the start of the neighbouring stretch and gets its marker
    // there.
    for (float s = 0.f; s < length; s += unitSize)
        pathParticles.push_back(
            Engine::Object::Instantiate(*marker, glm::mix(start, end, s / length) + raise, Engine::IdentityRotation()));
}

void PlayerWalker::clearPathParticles() {
    for (const Engine::Ref<Engine::GameObject>& marker : pathParticles)
        if (marker) Engine::Object::Destroy(marker.Get());
    pathParticles.clear();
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
    // The loop has no exit of its own; it lasts as long as the coroutine is kept running.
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
