/*
 * Moves one hand of a character to a target point by blending inverse kinematics weights over
 * time. StartReaching picks the hand and starts a rise from 0 to 1, StopReaching starts a fall to
 * 0, and OnAnimatorIK applies the current weight on each animator IK pass. The same callback
 * watches the distance from the shoulders, letting go when the target moves out of reach and
 * reaching again when it returns. Target, hand and interpolater are shared by all these steps, so
 * their order matters.
 */
#include "world/Reacher.h"

#include "core/LookedAtObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/TransformSearch.h"
#include "world/InteractiveObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora {

using Engine::AvatarIKGoal;
using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::Reacher, Engine::Behaviour, "Velmora.Reacher") {
    type.Field("useClosestHand", &Reacher::useClosestHand)
        .Field("useTargetRotation", &Reacher::useTargetRotation)
        .Field("animator", &Reacher::animator)
        .Field("reachTime", &Reacher::reachTime)
        .Field("leftShoulder", &Reacher::leftShoulder)
        .Field("rightShoulder", &Reacher::rightShoulder)
        .Field("armLength", &Reacher::armLength)
        .Field("stickyRange", &Reacher::stickyRange);
}

namespace {
// Where the arms turn, as the generated bodies name their bones.
constexpr const char* LeftShoulderBone = "mixamorig:LeftArm";
constexpr const char* RightShoulderBone = "mixamorig:RightArm";

float Now() {
    return static_cast<float>(Engine::Time::time());
}

// Infinite when either is missing.
float Distance(const Engine::Transform* shoulder, const Engine::Transform* point) {
    // Infinity makes a missing shoulder lose every comparison, so the other arm is used without a
    // special case.
    return shoulder && point ? glm::distance(shoulder->position(), point->position())
                             : std::numeric_limits<float>::infinity();
}
} // namespace

void Reacher::Awake() {
    // References set beforehand are kept; only empty ones are searched for. A failed search is
    // logged, and the component carries on with what it has.
    if (!animator) animator = gameObject().GetComponent<Engine::Animator>();
    if (!animator) Log::Error("Could not find an Animator component on " + gameObject().name + ". Cannot function.");
    if (!leftShoulder) leftShoulder = Engine::TransformSearch::FindDescendant(transform(), LeftShoulderBone);
    if (!rightShoulder) rightShoulder = Engine::TransformSearch::FindDescendant(transform(), RightShoulderBone);
    if (!leftShoulder)
        Log::Error("Reacher::Awake:: The left hand of the avatar " + gameObject().name +
                   " is not set up: it has no left shoulder.");
    if (!rightShoulder)
        Log::Error("Reacher::Awake:: The right hand of the avatar " + gameObject().name +
                   " is not set up: it has no right shoulder.");
}

void Reacher::OnEnable() {
    if (Engine::Animator* body = animator.Get()) body->animatorIK.Subscribe(*this, [this](int) { OnAnimatorIK(); });
}

void Reacher::StartReaching(Engine::Transform* t, bool closestHand, bool targetRotation, InteractiveObject* by) {
    useClosestHand = closestHand;
    useTargetRotation = targetRotation;
    requester = by;
    StartReaching(t);
}

void Reacher::StartReaching(Engine::Transform* t) {
    if (!t) {
        Log::Warning("Reacher::StartReaching:: " + gameObject().name + " was given no point to reach for.");
        return;
    }
    // Must be set before the range test, because ShoulderDistance measures to the current target.
    target = t;
    if (ShoulderDistance(leftShoulder.Get()) < armLength || ShoulderDistance(rightShoulder.Get()) < armLength) {
        CalculateClosestHand(false);
        interpolater.emplace(Now(), reachTime, 0.f, 1.f);
        outOfRange = false;
    } else {
        // The target is kept, so OnAnimatorIK can start the reach by itself once a shoulder comes
        // within armLength.
        outOfRange = true;
        StopReaching(false);
    }
}

void Reacher::StopReaching(bool forget) {
    // Starting from the current weight avoids a jump when a reach is broken off halfway. With a
    // reachTime of 1 s, a hand stopped at weight 0.6 goes down to 0 in 0.5 s.
    const float from = interpolater ? interpolater->CurrentValue() : 0.f;
    interpolater.emplace(Now(), reachTime / 2.f, from, 0.f);
    resetTarget = forget;
}

Engine::Transform* Reacher::FindNearestInteractPoint(const std::vector<Engine::Ref<Engine::Transform>>& points) const {
    Engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& point : points) {
        Engine::Transform* p = point.Get();
        if (!p) continue;
        const float d = std::min(Distance(leftShoulder.Get(), p), Distance(rightShoulder.Get(), p));
        // Taking the first usable point regardless of distance gives a result even when both
        // shoulders are missing and every distance is infinite.
        if (!nearest || d < best) {
            nearest = p;
            best = d;
        }
    }
    return nearest;
}

// Without the check the nearer hand is simply taken, the right one on a tie. With it, a change
// needs a clear difference: at a stickyRange of 0.1, distances of 0.50 and 0.45 leave the hand as
// it is, so it does not flicker between two nearly equal arms.
void Reacher::CalculateClosestHand(bool checkHandChanged) {
    if (!useClosestHand || !target) return;
    const float left = ShoulderDistance(leftShoulder.Get());
    const float right = ShoulderDistance(rightShoulder.Get());
    const AvatarIKGoal nearer = left < right ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
    if (!checkHandChanged) {
        limb = nearer;
        return;
    }
    if (nearer == limb || std::abs(left - right) <= stickyRange) return;
    Log::Info(nearer == AvatarIKGoal::LeftHand ? "changing hand from right to left" : "changing hand from left to right");
    // The hand let go of stays where the animation puts it.
    SetWeights(limb, 0.f);
    // The old hand's weights had to be cleared before this, since later updates write only to the
    // current limb.
    limb = nearer;
    StopReaching(false);
    LookedAtObject::Forget();
    // The object that asked for the reach is deselected along with the hand change.
    if (InteractiveObject* by = requester.Get()) by->isSelected = false;
}

void Reacher::OnAnimatorIK() {
    Engine::Animator* body = animator.Get();
    const Engine::Transform* point = target.Get();
    if (!point) {
        // A point destroyed while reached for leaves nothing to hold.
        if (body && interpolater) SetWeights(limb, 0.f);
        interpolater.reset();
        return;
    }
    const float left = ShoulderDistance(leftShoulder.Get());
    const float right = ShoulderDistance(rightShoulder.Get());
    // The two limits differ on purpose of stability: with an armLength of 0.7 and a stickyRange of
    // 0.1, the reach ends once both shoulders are beyond 0.8 and resumes when one is under 0.7. In
    // between, the present state holds.
    if (!outOfRange && left > armLength + stickyRange && right > armLength + stickyRange) {
        StopReaching(false);
        outOfRange = true;
    } else if (outOfRange && (left < armLength || right < armLength)) {
        StartReaching(target.Get());
    }
    if (body && interpolater) {
        // Runs before the weight is read, because a hand change replaces both the limb and the
        // interpolater.
        CalculateClosestHand(true);
        const float weight = interpolater->CurrentValue();
        body->SetIKPosition(limb, point->position());
        body->SetIKPositionWeight(limb, weight);
        body->SetIKRotation(limb, point->rotation());
        // A zero rotation weight leaves the hand's rotation to the animation while its position
        // still follows the target.
        body->SetIKRotationWeight(limb, useTargetRotation ? weight : 0.f);
    }
    // Only a finished fall is cleared away. A finished rise keeps its interpolater, which goes on
    // holding the hand at the target. The target itself is dropped only if StopReaching was told
    // to forget it.
    if (interpolater && interpolater->endValue == 0.f && Now() >= interpolater->endTime) {
        interpolater.reset();
        if (resetTarget) target = nullptr;
    }
}

float Reacher::ShoulderDistance(const Engine::Transform* shoulder) const {
    return Distance(shoulder, target.Get());
}

void Reacher::SetWeights(AvatarIKGoal hand, float weight) {
    Engine::Animator* body = animator.Get();
    if (!body) return;
    body->SetIKPositionWeight(hand, weight);
    body->SetIKRotationWeight(hand, weight);
}

} // namespace Velmora
