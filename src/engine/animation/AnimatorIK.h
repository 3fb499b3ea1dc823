#pragma once

#include "engine/animation/AvatarIKGoal.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>

namespace Engine {

class AnimatorSkeleton;
class Transform;

// The goals an animator's listeners set for one frame: where hands and feet should be (and how
// they turn), each with a weight from 0 (the animation's pose) to 1 (the goal), and a point for
// the head to look at. Applied after the clips have posed the body; weights persist until changed.
class AnimatorIK {
public:
    struct Goal {
        Vector3 position{0.f};
        Quaternion rotation = IdentityRotation();
        float positionWeight = 0.f;
        float rotationWeight = 0.f;
    };

    Goal& operator[](AvatarIKGoal goal) { return goals[static_cast<std::size_t>(goal)]; }
    const Goal& operator[](AvatarIKGoal goal) const { return goals[static_cast<std::size_t>(goal)]; }
    Vector3 lookAtPosition{0.f};
    float lookAtWeight = 0.f;

    // Bends the limbs and turns the head of the skeleton's body; `body` is the animator's object.
    void Apply(const AnimatorSkeleton& skeleton, const Transform& body) const;
    void Reset() { *this = AnimatorIK{}; }

private:
    void ApplyLook(const AnimatorSkeleton& skeleton, const Transform& body) const;

    std::array<Goal, 4> goals{};
};

} // namespace Engine
