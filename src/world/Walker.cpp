/*
 * Walks a character to a point, or after a moving transform, using the navigation agent for the
 * path. SetTarget and Go give the agent its destination and start a progress check; FixedUpdate
 * then follows the target, turns the body, opens doors and drives the animation. Arriving and
 * giving up both end in OnTargetReached, which notifies the scenario and the component that asked
 * for the walk. A zero target means there is nowhere to go, and targetReached marks a finished
 * walk.
 */
#include "world/Walker.h"

#include "core/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/QuaternionMath.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/text/Format.h"
#include "scenario/Scenario.h"
#include "world/AttackableEntity.h"
#include "world/Conversationalist.h"
#include "world/DoorFinder.h"
#include "world/Footsteps.h"
#include "world/InteractiveNPC.h"
#include "world/PlayerManager.h"
#include "world/RootMotionOverride.h"
#include "world/Sitter.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Velmora {

using Engine::Log;
using Engine::Vector3;

// Go is overloaded, so the cast picks the version without arguments for calls by name.
ENGINE_REGISTER_TYPE(Velmora::Walker, Engine::Behaviour, "Velmora.Walker") {
    type.Field("disappearOnArrival", &Walker::disappearOnArrival)
        .Field("doorOpenDistance", &Walker::doorOpenDistance)
        .Field("maxSpeed", &Walker::maxSpeed)
        .Field("maxTime", &Walker::maxTime)
        .Field("closerTime", &Walker::closerTime)
        .Field("minChange", &Walker::minChange)
        .Field("useRootMotion", &Walker::useRootMotion)
        .Field("doorRayFrequency", &Walker::doorRayFrequency)
        .Method("Go", static_cast<void (Walker::*)()>(&Walker::Go))
        .Method("Stop", &Walker::Stop)
        .Method("despawn", &Walker::despawn)
        .Method("DespawnIn", &Walker::DespawnIn);
}

namespace {
// Compares exactly. Zero is the mark for "no target", so a point exactly at the world origin
// counts as none.
bool IsZero(const Vector3& v) {
    return v == Vector3(0.f);
}
} // namespace

// One decimal per axis: (1, 0, -2.5) gives "(1.0, 0.0, -2.5)". The text also becomes part of
// arrival event names, so changing the format changes those events.
std::string Walker::PointText(const Vector3& p) {
    return "(" + Engine::Format::Fixed(p.x, 1) + ", " + Engine::Format::Fixed(p.y, 1) + ", " +
           Engine::Format::Fixed(p.z, 1) + ")";
}

void Walker::Awake() {
    npc = GetComponent<InteractiveNPC>();
    animator = GetComponent<Engine::Animator>();
    if (!animator)
        Log::Error("Walker::Awake:: " + gameObject().name + " Could not find an animator component");
    else
        animator->animatorIK.Subscribe(*this, [this](int) { LookAtLookTarget(); });
    agent = GetComponent<Engine::NavMeshAgent>();
    if (!agent) {
        Log::Error("Walker::Awake:: " + gameObject().name + " has no navigation agent");
    } else {
        // The walker turns the character itself, toward the agent's desired velocity.
        agent->updateRotation = false;
        // Stays off until Go or SetTarget has somewhere to send it.
        agent->SetEnabled(false);
    }
    obstacle = GetComponent<Engine::NavMeshObstacle>();
    // Without a configured destination the walker gets a default one under its own npcID, or
    // "player" when it has no InteractiveNPC.
    if (walkerDestination.npcid.empty()) {
        walkerDestination = WalkerDestination::CreateDefaultInstance();
        walkerDestination.npcid = npc ? npc->npcID : "player";
        walkerDestination.delay = 0;
        walkerDestination.speed = 1;
    }
    rmOverride = GetComponent<RootMotionOverride>();
    if (!GetComponent<Footsteps>()) gameObject().AddComponent<Footsteps>();
    // A random start spreads the door probes of different walkers over different physics steps.
    // With a frequency of 10 and a start of 7, the first probe comes on the third step. The max
    // keeps the range from being empty when the frequency is 0 or less.
    physicsSteps = Engine::Random::Range(0, std::max(1, doorRayFrequency));
}

// Go starts a target set before this point and begins no walk when the target is zero.
void Walker::Start() {
    sitter = GetComponent<Sitter>();
    Go();
}

void Walker::OnEnable() {
    if (obstacle) obstacle->SetEnabled(false);
}

// Agent and obstacle swap roles: a disabled walker stops navigating and becomes an obstacle, and
// OnEnable turns the obstacle off again.
void Walker::OnDisable() {
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
    EndProgressCheck();
}

// Starts or restarts the walk to the stored target. The requester is replaced even when the target
// is zero and nothing starts. Each start renews the time limit and drops the old facing target.
void Walker::Go(Engine::Component* requester) {
    requestingScript = requester;
    if (IsZero(target)) return;
    // Stop destroys the override, so a later walk has to add it again.
    if (!rmOverride && useRootMotion) rmOverride = gameObject().AddComponent<RootMotionOverride>();
    if (agent) {
        agent->SetEnabled(true);
        // A refusal is only logged; the walk still counts as under way until the time limit or the
        // progress check ends it.
        if (!agent->SetDestination(target))
            Log::Info("Walker::Go:: " + gameObject().name + ":: Couldn't set destination?");
        agent->SetIsStopped(false);
    }
    targetReached = false;
    facingTarget = nullptr;
    startTime = Engine::Time::time();
    lastPosition = transform().position();
    StartProgressCheck();
}

// Returns true only when the agent accepted the point and stands on the navigation mesh. False can
// also mean the walk is postponed, because a sitting character keeps the target and has to stand
// first.
bool Walker::SetTarget(const Vector3& point, Engine::Component* requester) {
    // Without a new requester, the one from the walk in progress still hears of the arrival.
    if (!requester && requestingScript) requester = requestingScript.Get();
    if (IsDead()) {
        Log::Info("Walker::Go::" + gameObject().name + " tried to walk, but was dead...");
        target = Vector3(0.f);
        transformTarget = nullptr;
        return false;
    }
    if (!agent) {
        Log::Error("Walker::SetTarget:: " + gameObject().name + " has no navigation agent");
        return false;
    }
    agent->SetEnabled(true);
    // Enabling the component is not enough when its game object is inactive.
    if (!agent->isActiveAndEnabled()) {
        Log::Error("Walker::SetTarget::Tried to set target on an agent that isn't active/enabled. " +
                   gameObject().name);
        return false;
    }
    agent->speed = maxSpeed;
    targetReached = false;
    target = point;
    requestingScript = requester;
    transformTarget = nullptr;
    facingTarget = nullptr;
    startTime = Engine::Time::time();
    // Ended before the posture test, since a character still sitting makes no progress and would
    // be given up on.
    EndProgressCheck();
    if (sitter && sitter->isSittingOrLaying()) {
        // The posture component walks on once the character stands.
        Log::Info("Walker::Waiting for " + gameObject().name + " to stand up before walking to " +
                  PointText(point));
        // Off first: a character that can stand at once walks on from inside this call.
        agent->SetEnabled(false);
        sitter->standUpAndCallbackWalker();
        return false;
    }
    agent->ResetPath();
    agent->SetIsStopped(false);
    if (agent->SetDestination(point) && agent->isOnNavMesh()) {
        lastPosition = transform().position();
        StartProgressCheck();
        return true;
    }
    Log::Error("Walker::SetTarget:: " + gameObject().name +
               " could not set a destination: it or its target " + PointText(point) +
               " is not on the navigation mesh");
    return false;
}

bool Walker::SetTarget(Engine::Transform* object, Engine::Component* requester) {
    if (!object) return false;
    // The count of failed walks is kept when the same object is targeted again, so GiveUp can
    // reach its limit across several walks.
    if (transformTarget != object) failedFollows = 0;
    const bool accepted = SetTarget(object->position(), requester);
    // Set after the call, because the point overload clears transformTarget. It is kept even when
    // the point was refused.
    transformTarget = object;
    return accepted;
}

// Leaves target and transformTarget alone, so a followed object that moves out of range later
// starts a new walk.
void Walker::Stop() {
    if (rmOverride) Engine::Object::Destroy(rmOverride.Get());
    rmOverride = nullptr;
    if (agent && agent->isActiveAndEnabled()) agent->SetIsStopped(true);
    targetReached = true;
}

bool Walker::IsDead() const {
    const auto* body = GetComponent<AttackableEntity>();
    return body && body->dead;
}

// A dead character does nothing here. Arrival is handled before Locomote, so a walk that ends in
// this step is not animated further.
void Walker::FixedUpdate() {
    if (IsDead()) return;
    if (!IsZero(target)) FollowOrArrive();
    TurnToFacingTarget();
    if (++physicsSteps >= doorRayFrequency) {
        ProbeForDoors();
        physicsSteps = 0;
    }
    Locomote();
}

// Handles the distance to the target. With a targetRange of 1 and a nearbyRange of 3, a distance
// of 2 counts as close, 0.5 as arrived, and at 5 a followed object that has moved gets a new path.
void Walker::FollowOrArrive() {
    const WalkerDestination& wd = walkerDestination;
    Engine::Transform* followed = transformTarget.Get();
    const Vector3 position = transform().position();
    float d = glm::distance(position, followed ? followed->position() : target);
    if (followed && followed->position() != target && d > wd.nearbyRange) {
        target = followed->position();
        Go();
    }
    if (!targetReached) {
        if (d < wd.targetRange) {
            failedFollows = 0;
            OnTargetReached();
        } else if (d < wd.nearbyRange) {
            OnTargetClose();
        }
    }
    // Read again, because the arrival events and messages above can lead to another target.
    followed = transformTarget.Get();
    // The larger range decides. With a targetRange of 2 and a nearbyRange of 1, a walker at 1.5
    // has arrived and stays; testing nearbyRange alone would restart the walk at once.
    if (targetReached && followed && d > std::max(wd.nearbyRange, wd.targetRange)) {
        SetTarget(followed, requestingScript.Get());
        Go();
    }
}

// Turns a standing character toward what it should face; walking characters are turned by
// Locomote.
void Walker::TurnToFacingTarget() {
    if (!animator || AnimatorSpeed() != 0.f || !facingTarget) return;
    if (sitter && sitter->isSittingOrLaying()) return;
    Vector3 direction = facingTarget->position() - transform().position();
    // Dropping the height keeps the body upright when the target is higher or lower.
    direction.y = 0.f;
    if (IsZero(direction)) return;
    // Covers a share of the remaining angle each step, so the turn slows as it nears the target:
    // 0.02 seconds at a rotationSpeed of 5 covers a tenth.
    transform().SetRotation(Engine::QuaternionMath::Slerp(transform().rotation(),
                                                          Engine::QuaternionMath::LookRotation(direction),
                                                          Engine::Time::deltaTime() * rotationSpeed));
}

void Walker::ProbeForDoors() {
    // Starts one unit above the walker's origin; with a radius of 0.5 the sphere sweeps heights
    // 0.5 to 1.5, clear of a level floor.
    const Engine::Ray ray{transform().position() + Vector3(0.f, 1.f, 0.f), transform().forward()};
    if (const auto hit = Engine::Physics::SphereCast(ray, 0.5f, doorOpenDistance); hit && hit->collider)
        DoorFinder::OpenDoorOf(hit->collider->gameObject());
}

void Walker::Locomote() {
    if (targetReached || IsZero(target) || !agent) return;
    const Vector3 v = agent->desiredVelocity();
    SetSpeed(glm::length(v));
    if (!IsZero(v))
        transform().SetRotation(Engine::QuaternionMath::Slerp(transform().rotation(),
                                                              Engine::QuaternionMath::LookRotation(v),
                                                              Engine::Time::deltaTime() * rotationSpeed));
    // Go and SetTarget reset startTime, so the limit runs from the latest path and not from the
    // first request.
    const double going = Engine::Time::time() - startTime;
    if (going > maxTime) {
        Log::Info("Walker::Locomote::I've been going for " + Engine::Format::Fixed(going, 1) +
                  " seconds and still haven't reached my destination. Giving up now.");
        GiveUp();
    }
}

void Walker::StartProgressCheck() {
    // Ends a running check first, because two of them would overwrite the same lastPosition.
    EndProgressCheck();
    progressCheck = StartCoroutine(CheckDistance());
}

void Walker::EndProgressCheck() {
    if (progressCheck) StopCoroutine(progressCheck);
    progressCheck = {};
}

// Gives up when the character has hardly moved. With a closerTime of 2 and a minChange of 0.5,
// moving 0.3 in two seconds ends the walk. It measures movement, not distance to the target, so a
// detour counts as progress.
Engine::Routine Walker::CheckDistance() {
    while (!targetReached) {
        co_await Engine::WaitForSeconds(closerTime);
        // The walk may have ended during the wait.
        if (targetReached) co_return;
        const Vector3 position = transform().position();
        if (glm::distance(position, lastPosition) < minChange) {
            Log::Info(
                "Walker::CheckDistance:: " + gameObject().name + " Not getting any closer. Giving up. [" +
                Engine::Format::Fixed(glm::distance(position, target), 1) +
                "] units away. Target Range was " + Engine::Format::Fixed(walkerDestination.targetRange, 1) +
                " closerTime was " + Engine::Format::Fixed(closerTime, 1));
            GiveUp();
        }
        lastPosition = position;
    }
}

// Ends the walk as if it had arrived, with the same events and messages. While following, the
// target is kept for another try: with a maxFollowAttempts of 3, two failures keep it and the
// third drops it. A real arrival in FollowOrArrive resets the count.
void Walker::GiveUp() {
    const bool following = static_cast<bool>(transformTarget);
    OnTargetReached();
    if (!following || ++failedFollows < maxFollowAttempts) return;
    Log::Warning("Walker::GiveUp:: " + gameObject().name + " could not reach " +
                 transformTarget->gameObject().name + " in " + std::to_string(maxFollowAttempts) +
                 " walks and stops following it");
    transformTarget = nullptr;
    target = Vector3(0.f);
    failedFollows = 0;
}

void Walker::OnTargetReached() {
    // Keeps one walk from reporting its arrival twice.
    if (targetReached) return;
    EndProgressCheck();
    // Runs before target is cleared, because the event name is built from it.
    FireArrivalEvents();
    targetReached = true;
    if (disappearOnArrival) {
        // The requester hears of the arrival while the character still exists.
        SendArrived();
        Engine::Object::Destroy(&gameObject());
        return;
    }
    FaceOnArrival();
    // A followed object keeps its last position here, since FixedUpdate skips FollowOrArrive when
    // target is zero.
    if (!transformTarget) target = Vector3(0.f);
    // TurnToFacingTarget waits for a Speed of 0, so this also lets the arrival turn begin.
    if (AnimatorSpeed() != 0.f) SetSpeed(0.f);
    Stop();
    // Last, so a requester that answers with a new walk is not halted by the Stop above.
    SendArrived();
}

// Raises character + ".arrived." + target, where a followed character goes by its npcID and
// another object by its name. A "custom" destination raises a second event with bare coordinates,
// such as "nurse.arrived.1.0,0.0,-2.5" for an id of "nurse".
void Walker::FireArrivalEvents() {
    Conversationalist* character = GetComponent<Conversationalist>();
    Scenario* scenario = Globals::scenario.Get();
    if (!character || !scenario) return;
    std::string targetText = PointText(target);
    if (Engine::Transform* followed = transformTarget.Get()) {
        targetText = followed->gameObject().name;
        if (auto* other = followed->gameObject().GetComponent<Conversationalist>()) targetText = other->npcID;
    }
    // A partial match, so a longer object name containing "PlayerAvatar" also becomes "player".
    if (targetText.find("PlayerAvatar") != std::string::npos) targetText = "player";
    scenario->NotifyEvents(character->id + ".arrived." + targetText);
    const WalkerDestination& wd = walkerDestination;
    if (wd.destination == "custom")
        scenario->NotifyEvents(character->id + ".arrived." + Engine::Format::Fixed(wd.destX, 1) + "," +
                               Engine::Format::Fixed(wd.destY, 1) + "," + Engine::Format::Fixed(wd.destZ, 1));
}

// A facing target already set wins, then the player, then the named object. A name of only spaces
// counts as none.
void Walker::FaceOnArrival() {
    PlayerManager* player = Globals::playerManager.Get();
    if (!facingTarget && walkerDestination.facePlayerOnArrival && player && player->avatar)
        facingTarget = &player->avatar->transform();
    if (!facingTarget && !Engine::Format::Trim(walkerDestination.faceObjectOnArrival).empty())
        facingTarget = walkerDestination.GetFacingObject();
}

void Walker::SendArrived() {
    Engine::Component* requester = requestingScript.Get();
    // Cleared before sending, so a walk started from within "WalkerArrived" keeps its own
    // requester.
    requestingScript = nullptr;
    if (requester)
        requester->gameObject().SendMessage("WalkerArrived", static_cast<Engine::Object*>(this),
                                            Engine::SendMessageOptions::DontRequireReceiver);
}

// Without an animator or a "Speed" parameter the character counts as standing still.
float Walker::AnimatorSpeed() const {
    return animator && animator->HasParameter("Speed") ? animator->GetFloat("Speed") : 0.f;
}

void Walker::SetSpeed(float speed) {
    const float s = std::min(speed, maxSpeed);
    if (!animator || !animator->HasParameter("Speed")) return;
    animator->SetFloat("Speed", s);
    // Any movement clears the seated and lying poses, which would otherwise stay set while
    // walking.
    if (s > 0.f) {
        if (animator->HasParameter("sitting_chair")) animator->SetBool("sitting_chair", false);
        if (animator->HasParameter("lying")) animator->SetBool("lying", false);
    }
}

// Both values change together: the agent's speed governs the movement and maxSpeed caps the
// animation.
void Walker::SetMaxSpeed(float max) {
    maxSpeed = max;
    if (agent) agent->speed = max;
}

// Only stores the settings; WalkToCurrentTarget starts the walk.
void Walker::SetWalkerDestination(const WalkerDestination& destination) {
    walkerDestination = destination;
    SetMaxSpeed(destination.speed);
    SetLookAtTarget(destination.lookAt);
}

void Walker::WalkToCurrentTarget() {
    Engine::Transform* t = walkerDestination.GetTarget();
    Log::Info("Walker " + gameObject().name + " found target " +
              (t ? t->gameObject().name : std::string("NULL")) + " for " + walkerDestination.destination);
    // The null requester makes SetTarget keep the current one. When no target is found, the walker
    // carries on with what it was doing.
    if (t) SetTarget(t, nullptr);
}

void Walker::despawn() {
    Engine::Object::Destroy(&gameObject());
}

void Walker::DespawnIn(float seconds) {
    StartCoroutine(DespawnAfter(seconds));
}

Engine::Routine Walker::DespawnAfter(float seconds) {
    // Raised before the wait, so it already reads true while the character is still present.
    despawning = true;
    co_await Engine::WaitForSeconds(seconds);
    despawn();
}

void Walker::setCollider(bool state) {
    // A character without a collider is left as it is.
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(state);
}

void Walker::Cleanup() {
    Engine::Object::Destroy(&gameObject());
}

} // namespace Velmora
