#pragma once

#include "core/FloatInterpolaterer.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
}

namespace Velmora {

class InteractiveObject;

// Makes one of the avatar's hands reach for a point of an object the learner touches, by the
// animator's hand goals, fading in and out. It reaches only for a point within an arm's length of a
// shoulder, lets go when the point moves out of range and takes it up again when it comes back, and
// can change to the nearer hand.
class Reacher : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    bool useClosestHand = true;
    bool useTargetRotation = false;
    Engine::AvatarIKGoal limb = Engine::AvatarIKGoal::RightHand;
    Engine::Ref<Engine::Animator> animator;
    // The reach weight over time.
    std::optional<Helpers::FloatInterpolaterer> interpolater;
    float reachTime = 0.5f;
    // Found as the body's upper-arm bones when not set.
    Engine::Ref<Engine::Transform> leftShoulder;
    Engine::Ref<Engine::Transform> rightShoulder;
    Engine::Ref<InteractiveObject> requester;
    float armLength = 1.f;
    // The margin before letting go or changing hands.
    float stickyRange = 0.2f;
    bool outOfRange = false;
    // Forget the target when the fade-out ends.
    bool resetTarget = false;

    void Awake() override;
    void OnEnable() override;

    void StartReaching(Engine::Transform* t, bool closestHand, bool targetRotation, InteractiveObject* by);
    // Nothing, logged, without a point to reach for.
    void StartReaching(Engine::Transform* t);
    void StopReaching(bool forget);
    // Of the points that exist, the one nearest to either shoulder (the first of equals).
    Engine::Transform* FindNearestInteractPoint(const std::vector<Engine::Ref<Engine::Transform>>& points) const;
    // Takes the hand of the nearer shoulder; with `checkHandChanged`, only when the other shoulder
    // is nearer by more than `stickyRange`, letting go and having the object chosen afresh.
    void CalculateClosestHand(bool checkHandChanged);

private:
    // The animator's goals for this frame.
    void OnAnimatorIK();
    float ShoulderDistance(const Engine::Transform* shoulder) const;
    void SetWeights(Engine::AvatarIKGoal hand, float weight);
};

} // namespace Velmora
