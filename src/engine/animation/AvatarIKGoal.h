#pragma once

namespace Engine {

// The ends of a body's limbs that inverse kinematics can place.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

} // namespace Engine
