#pragma once

#include "core/FloatInterpolaterer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "scenario/WalkerDestination.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class Animator;
class NavMeshAgent;
class NavMeshObstacle;
class Transform;
} // namespace Engine

namespace Velmora {

class InteractiveNPC;
class InteractiveWalkingFrame;
class RootMotionOverride;
class Sitter;

// Moves one character over the navigation mesh to a point or a followed object. It drives the
// agent, feeds the agent's speed to the animator, opens doors in its way, gives up when it makes
// no progress or takes too long, and at the end fires the character's ".arrived." event, turns to
// what it should face and sends "WalkerArrived" to whoever asked for the walk.
class Walker : public Engine::Behaviour {
public:
    // Shared turning rate factor of every walker.
    inline static float rotationSpeed = 9.f;
    // A followed object that cannot be reached is given up after this many walks in a row that end
    // without getting there.
    static constexpr int maxFollowAttempts = 3;

    Engine::Ref<RootMotionOverride> rmOverride;
    // The point walked to; zero means no target.
    Engine::Vector3 target{0.f, 0.f, 0.f};
    Engine::Ref<Engine::Transform> transformTarget;
    Engine::Ref<Engine::Transform> facingTarget;
    // Where the head looks, within `maxLookDistance`; a new target waits for the head to turn away
    // from the old one.
    Engine::Ref<Engine::Transform> lookTarget;
    Engine::Ref<Engine::Transform> nextLookTarget;
    std::optional<Helpers::FloatInterpolaterer> lookWeight;
    float maxLookDistance = 4.f;
    bool looking = false;
    bool resetting = false;
    bool disappearOnArrival = false;
    float doorOpenDistance = 2.f;
    bool despawning = false;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::NavMeshAgent> agent;
    float maxSpeed = 0.98f;
    Engine::Ref<Engine::Component> requestingScript;
    bool targetReached = false;
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    double startTime = 0;
    float maxTime = 60.f;
    float closerTime = 3.f;
    float minChange = 0.6f;
    Engine::Vector3 lastPosition{0.f, 0.f, 0.f};
    bool useRootMotion = true;
    Engine::Ref<InteractiveNPC> npc;
    // Asked to stand before a walk while the character sits or lies.
    Engine::Ref<Sitter> sitter;
    int doorRayFrequency = 5;
    int physicsSteps = 0;
    WalkerDestination walkerDestination;
    // The hands' goals while holding a walking frame.
    Engine::Ref<Engine::Transform> leftHandTarget;
    Engine::Ref<Engine::Transform> rightHandTarget;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Go() { Go(nullptr); }
    virtual void Go(Engine::Component* requester);
    // True when the agent accepted a path to the point.
    bool SetTarget(const Engine::Vector3& point, Engine::Component* requester);
    // Follows the object: walks to it again whenever it moves away.
    bool SetTarget(Engine::Transform* object, Engine::Component* requester);
    virtual void Stop();
    // Ends a walk, by arrival or by giving up.
    virtual void OnTargetReached();
    // Each physics step within the near range but not yet arrived.
    virtual void OnTargetClose() {}

    // Its body's attack reactions say it is dead: it neither walks nor looks.
    bool IsDead() const;

    void SetSpeed(float speed);
    void SetMaxSpeed(float max);
    void SetWalkerDestination(const WalkerDestination& destination);
    void WalkToCurrentTarget();
    // Head-look by name: "player" (the avatar's head), "" or "none" (no look), else a character id,
    // a scene object's name or an interactive object's name.
    void SetLookAtTarget(const std::string& name);
    void SetLookTarget(Engine::Transform* looked);

    // Takes hold of the frame at its mount point, reporting id + ".held." + the frame's name for a
    // character; letting go reports ".released.".
    void AttachToWalkingFrame(InteractiveWalkingFrame* frame);
    void DetachFromWalkingFrame(InteractiveWalkingFrame* frame);

    void despawn();
    void DespawnIn(float seconds);
    void setCollider(bool state);
    void Cleanup();

    // "(x, y, z)" with one decimal each.
    static std::string PointText(const Engine::Vector3& point);

protected:
    // Ends the progress check of the current walk, and only that: a pending despawn or any other
    // routine of the walker goes on.
    void EndProgressCheck();
    void SendArrived();
    float AnimatorSpeed() const;

private:
    Engine::Routine CheckDistance();
    Engine::Routine DespawnAfter(float seconds);
    void StartProgressCheck();
    void GiveUp();
    void FollowOrArrive();
    void TurnToFacingTarget();
    void ProbeForDoors();
    void Locomote();
    void FireArrivalEvents();
    void FaceOnArrival();

    // The animator's head goal, each animator pass.
    void LookAtLookTarget();
    void PlaceHands();
    void ReportFrame(const std::string& held, const InteractiveWalkingFrame& frame);

    Engine::Coroutine progressCheck;
    int failedFollows = 0;
    std::uint64_t handGoals = 0;
};

} // namespace Velmora
