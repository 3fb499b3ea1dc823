#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine {
class Animator;
class NavMeshAgent;
class Transform;
} // namespace Engine

namespace Velmora {

class InteractiveChair;
class Walker;

// A character's posture: it walks the character to a seat or a bed, lets the animator play the way
// down, blends the body onto the seat or lying point, and on request plays the way up, slides the
// character toward the furniture's exit point and lets a waiting walk go on. The animator's state
// names ("StandToSit", "SitIdle", "SitToStand", "LieDownInBed", "LieIdle", "GetUpFromBed") drive
// it, so the controller and this component make one state machine.
class Sitter : public Engine::Behaviour {
public:
    enum class State : std::int32_t {
        Standing = 0,
        Sitting = 1,
        Laying = 2,
        GettingUp = 3,
        LayingDown = 4,
        SittingDown = 5,
    };

    // Where the posture ends: the seat or lying point; while getting up, the exit point.
    Engine::Ref<Engine::Transform> targetPoint;
    // Where the walker is sent: the seat point, or a bed's exit point.
    Engine::Ref<Engine::Transform> intermediateTargetPoint;
    bool sitInitialised = false;
    bool sitStarted = false;
    bool sitComplete = false;
    bool lieInitialised = false;
    bool lieStarted = false;
    bool lieComplete = false;
    // The pose and time at which the walk to the furniture ended.
    Engine::Vector3 arrivalPosition{0.f};
    Engine::Quaternion arrivalRotation = Engine::IdentityRotation();
    float arrivalTime = 0.f;
    Engine::Ref<Engine::Animator> animator;
    // The furniture in use; kept after standing up.
    Engine::Ref<InteractiveChair> occupyingObject;
    bool objectIsBed = false;
    Engine::Ref<Walker> walker;
    Engine::Ref<Engine::NavMeshAgent> agent;
    float uprightness = 1.f;
    // Shift of the seated position per unit of reclining.
    Engine::Vector3 uprightOffset{0.f};
    float legScale = 1.f;
    State currentState = State::Standing;

    void Awake() override;
    void LateUpdate() override;

    // Cancels a sit or lie when the walker has been sent elsewhere.
    virtual void CheckMovement();
    virtual void SitDown(Engine::Transform* target, InteractiveChair* obj, float seatUprightness);
    virtual void LieDown(Engine::Transform* target, Engine::Transform* intermediateTarget, InteractiveChair* obj);
    virtual void standUp();
    // The walker's way of asking a seated character to stand before it walks.
    void standUpAndCallbackWalker() { standUp(); }
    virtual void WalkerArrived(Engine::Object* w);
    virtual bool isSittingOrLaying() const;
    virtual bool isSitting() const;
    // Also while walking to the bed.
    virtual bool isLaying() const;
    // Both upper legs of `actor` at `size`.
    void ScaleLegs(Engine::GameObject* actor, float size);

protected:
    // The first layer's current and next state: either has that name.
    bool PlaysOrEnters(const char* stateName);
    // The character stands again, and the walk that waited for it goes on when it should.
    void FinishStandingUp();
    virtual bool ResumesWalkOnStanding() const { return true; }
    Engine::GameObject* WalkerObject() const;

private:
    // The animator's progress into the posture: entered, blending onto the point, complete.
    void FollowAnimator();
    void Complete();
    void GetUp();
    bool WalkUnderWay() const;
    void BlendOntoTarget(const Engine::Vector3& position);
    void SlideOffFurniture(float normalizedTime);
};

} // namespace Velmora
