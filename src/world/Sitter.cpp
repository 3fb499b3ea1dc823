/*
 * Takes a character through standing, sitting and lying as a state machine. SitDown or LieDown
 * records the furniture and sends the walker, WalkerArrived stores the arrival pose and sets the
 * animator's flags, and LateUpdate then follows the animator's states and blends the body onto
 * targetPoint. standUp drops the flags and makes the exit the new targetPoint, and GetUp watches
 * the way up. FinishStandingUp clears targetPoint, and while that is null LateUpdate does nothing.
 */
#include "world/Sitter.h"

#include "core/TransformEx.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"
#include "world/InteractiveBed.h"
#include "world/Walker.h"

#include <algorithm>

namespace Velmora {

using Engine::Log;
using Engine::Vector3;
using Engine::VectorMath;

ENGINE_REGISTER_TYPE(Velmora::Sitter, Engine::Behaviour, "Velmora.Sitter") {
    type.Field("uprightness", &Sitter::uprightness)
        .Method("WalkerArrived", &Sitter::WalkerArrived)
        .Method("standUp", &Sitter::standUp);
}

namespace {
constexpr float SeatApproachRange = 1.5f;
// SlideStart and StoodUp are fractions of the get-up animation: the body may slide between 0.4 and
// 0.95, and from 0.95 on the character counts as standing.
constexpr float SlideStart = 0.4f;
constexpr float StoodUp = 0.95f;
constexpr float SlideFraction = 0.1f;
constexpr float TurnDegreesPerSecond = 50.f;
constexpr float LegsUnderBlanket = 0.5f;
} // namespace

void Sitter::Awake() {
    uprightOffset = Vector3(0.1f, -0.01f, 0.1f);
    animator = GetComponent<Engine::Animator>();
    if (!animator) Log::Error("No Animator found on " + gameObject().name);
    walker = GetComponent<Walker>();
    agent = GetComponent<Engine::NavMeshAgent>();
}

Engine::GameObject* Sitter::WalkerObject() const {
    return walker ? &walker->gameObject() : nullptr;
}

// The next state counts as well, so a transition into the state is noticed when it begins and not
// only when it has ended.
bool Sitter::PlaysOrEnters(const char* stateName) {
    return animator && (animator->GetCurrentAnimatorStateInfo(0).IsName(stateName) ||
                        animator->GetNextAnimatorStateInfo(0).IsName(stateName));
}

void Sitter::SitDown(Engine::Transform* target, InteractiveChair* obj, float seatUprightness) {
    // Must run before occupyingObject changes, because standUp frees the seat that occupyingObject
    // refers to.
    if (occupyingObject && occupyingObject->avatar == &gameObject()) standUp();
    occupyingObject = obj;
    objectIsBed = false;
    if (obj) obj->avatar = &gameObject();
    currentState = State::SittingDown;
    uprightness = seatUprightness;
    targetPoint = intermediateTargetPoint = target ? target : &transform();
    if (Walker* w = walker.Get()) {
        w->SetEnabled(true);
        w->walkerDestination.targetRange = SeatApproachRange;
        // CheckMovement does nothing while this flag is true, so it is cleared for the new walk.
        w->targetReached = false;
        w->SetTarget(targetPoint.Get(), this);
    }
    sitStarted = true;
    sitInitialised = lieInitialised = lieStarted = lieComplete = false;
}

void Sitter::LieDown(Engine::Transform* target, Engine::Transform* intermediateTarget, InteractiveChair* obj) {
    occupyingObject = obj;
    if (obj) {
        // standUp leaves behind its own state and target, clears the progress flags and may clear
        // the bed's avatar, so all of these are set after it.
        standUp();
        obj->avatar = &gameObject();
    }
    objectIsBed = true;
    currentState = State::LayingDown;
    targetPoint = target ? target : &transform();
    intermediateTargetPoint = intermediateTarget ? intermediateTarget : &transform();
    if (Walker* w = walker.Get()) {
        w->SetEnabled(true);
        w->walkerDestination.targetRange = SeatApproachRange;
        w->SetTarget(intermediateTargetPoint->position(), this);
    }
    lieStarted = true;
    sitInitialised = sitStarted = sitComplete = lieInitialised = lieComplete = false;
}

// Called when the walk to the furniture ends. The agent is switched off first, so that it does not
// steer the body while this class places it. In a state other than LayingDown or SittingDown only
// the pose and time are recorded.
void Sitter::WalkerArrived(Engine::Object*) {
    Engine::Transform* target = targetPoint.Get();
    if (!target) return;
    if (agent) agent->SetEnabled(false);
    if (currentState == State::LayingDown) {
        currentState = State::Laying;
        transform().SetPositionAndRotation(target->position(), target->rotation());
        if (animator) animator->SetBool("lying", true);
    } else if (currentState == State::SittingDown) {
        if (animator) {
            animator->SetBool("sitting_chair", true);
            animator->SetFloat("sitting_upright", uprightness);
        }
        currentState = State::Sitting;
    }
    // For a bed the body has already been put on the lying point, so the blend starts from there;
    // for a seat it starts where the walk ended.
    arrivalPosition = transform().position();
    arrivalRotation = transform().rotation();
    arrivalTime = static_cast<float>(Engine::Time::time());
}

void Sitter::standUp() {
    // Tested before currentState is overwritten, since only a character that is lying gets its
    // arrival rotation back.
    if (currentState == State::Laying) transform().SetRotation(arrivalRotation);
    currentState = State::GettingUp;
    if (animator) {
        animator->SetFloat("sitting_upright", 0.f);
        animator->SetBool("sitting_chair", false);
        animator->SetBool("lying", false);
    }
    sitInitialised = sitStarted = sitComplete = lieInitialised = lieStarted = lieComplete = false;
    InteractiveChair* seat = occupyingObject.Get();
    targetPoint = seat ? seat->exitMountPoint.Get() : nullptr;
    // Someone else may have taken the seat since this character left it.
    if (seat && seat->avatar == &gameObject()) seat->avatar = nullptr;
    ScaleLegs(WalkerObject(), 1.f);
    // Without an exit point, or an animator to play the way up, there is nothing to wait for.
    if (!targetPoint || !animator) FinishStandingUp();
}

// Matters only until the walker arrives: a walker whose target differs from the approach point has
// been sent elsewhere, and the posture is given up.
void Sitter::CheckMovement() {
    const Walker* w = walker.Get();
    const Engine::Transform* approach = intermediateTargetPoint.Get();
    if (!w || !approach || w->targetReached) return;
    if (w->target != approach->position()) {
        standUp();
        Log::Info("Sitter::CheckMovement::Cancelled Sit");
    }
}

void Sitter::LateUpdate() {
    if (!targetPoint) return;
    if (sitStarted || lieStarted) CheckMovement();
    if (!animator) return;
    // targetPoint is tested again here and on the next line because CheckMovement and
    // FollowAnimator can both call standUp, which may finish at once and clear it.
    if (targetPoint) FollowAnimator();
    if (currentState == State::GettingUp && targetPoint) GetUp();
}

// Waits for the animator to enter "StandToSit" or "LieDownInBed" and latches which one it was;
// blending begins on the following frame. Until then Complete is reached with neither flag set and
// does nothing.
void Sitter::FollowAnimator() {
    if (sitInitialised) {
        // The animator's flag dropping while seated is taken as a request to stand.
        if (!animator->GetBool("sitting_chair"))
            standUp();
        else if (PlaysOrEnters("SitIdle"))
            Complete();
        else
            BlendOntoTarget(targetPoint->position() + (1.f - uprightness) * uprightOffset);
        return;
    }
    if (!lieInitialised) {
        const Engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
        sitInitialised = current.IsName("StandToSit");
        lieInitialised = current.IsName("LieDownInBed");
        if (sitInitialised || lieInitialised) return;
    }
    if (lieInitialised && currentState == State::Laying && !PlaysOrEnters("LieIdle"))
        BlendOntoTarget(targetPoint->position());
    else
        Complete();
}

// Marks the posture as reached, once for each sit or lie, so the legs are scaled for the blanket a
// single time and not on each frame.
void Sitter::Complete() {
    if (sitInitialised && !sitComplete) {
        sitComplete = true;
    } else if (lieInitialised && !lieComplete) {
        lieComplete = true;
        const auto* bed = dynamic_cast<const InteractiveBed*>(occupyingObject.Get());
        if (bed && bed->HasBlanket()) ScaleLegs(WalkerObject(), LegsUnderBlanket);
    }
}

void Sitter::GetUp() {
    const Engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    if (legScale < 1.f) ScaleLegs(WalkerObject(), 1.f);
    // A walk under way (the player's) may take the body out of the way up: it is up then.
    if (current.IsName("Walk")) {
        FinishStandingUp();
        return;
    }
    // The animator may still be leaving the old posture, so nothing happens until a get-up state
    // is the current one.
    if (!current.IsName("GetUpFromBed") && !current.IsName("SitToStand")) return;
    const float t = current.normalizedTime;
    if (t > SlideStart && t < StoodUp) {
        // A walk already under way (the player's) takes the body off the furniture itself; holding
        // it at the exit would make the walker give that walk up.
        if (!WalkUnderWay()) SlideOffFurniture(t);
    } else if (t >= StoodUp) {
        FinishStandingUp();
    }
}

bool Sitter::WalkUnderWay() const {
    return walker && !walker->targetReached && agent && agent->isActiveAndEnabled();
}

// Runs for one second from arrival, always from the stored arrival pose: 0.25 seconds after
// arrival the body is a quarter of the way, whatever the frame rate. The clamp holds it on the
// target afterwards.
void Sitter::BlendOntoTarget(const Vector3& position) {
    const float f = std::clamp(static_cast<float>(Engine::Time::time()) - arrivalTime, 0.f, 1.f);
    transform().SetPositionAndRotation(
        VectorMath::Lerp(arrivalPosition, position, f),
        Engine::QuaternionMath::Slerp(arrivalRotation, targetPoint->rotation(), f));
}

void Sitter::SlideOffFurniture(float t) {
    const Vector3 own = transform().position();
    const Vector3 exit = targetPoint->position();
    // Covers a share of the remaining distance each frame, growing with t: at t = 0.5 it is 5
    // percent. The character's own height is kept, so only the horizontal position nears the exit.
    const Vector3 next = VectorMath::Lerp(own, Vector3(exit.x, own.y, exit.z), t * SlideFraction);
    transform().SetPosition(next);
    if (!objectIsBed) return;
    // Positive turns about up go clockwise seen from above: toward the character's right.
    const float degrees = t * Engine::Time::deltaTime() * TurnDegreesPerSecond;
    const float sign = VectorMath::Dot(next - own, transform().right()) > 0.f ? 1.f : -1.f;
    transform().SetRotation(Engine::QuaternionMath::AngleAxis(sign * degrees, VectorMath::up) *
                            transform().rotation());
}

void Sitter::FinishStandingUp() {
    currentState = State::Standing;
    targetPoint = nullptr;
    Walker* w = walker.Get();
    if (!w || !ResumesWalkOnStanding()) return;
    // A walk that waited for the character to stand goes on; with none waiting, it stays put.
    if (Engine::Transform* followed = w->transformTarget.Get())
        w->SetTarget(followed, this);
    else if (w->target != VectorMath::zero)
        w->SetTarget(w->target, this);
}

// Searches below the actor for both bones by name and skips one that is not found. legScale
// records the size so that GetUp can tell whether the legs need restoring; without an actor it is
// left unchanged.
void Sitter::ScaleLegs(Engine::GameObject* actor, float size) {
    if (!actor) return;
    for (const char* bone : {"mixamorig:LeftUpLeg", "mixamorig:RightUpLeg"})
        if (Engine::Transform* leg = Helpers::TransformEx::FindRecursively(
                actor->transform(), [bone](Engine::Transform& t) { return t.gameObject().name == bone; }))
            leg->localScale = Vector3(size);
    legScale = size;
}

bool Sitter::isSittingOrLaying() const {
    return currentState == State::Sitting || currentState == State::Laying;
}

bool Sitter::isSitting() const {
    return currentState == State::Sitting;
}

bool Sitter::isLaying() const {
    return currentState == State::Laying || currentState == State::LayingDown;
}

} // namespace Velmora
