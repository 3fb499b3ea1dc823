#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A state of a layer: an animation of `length` seconds played at `speed`, looping or not. On a
// body, `clip` names the skeletal clip it shows (the state's own name when not given).
struct AnimatorState {
    std::string name;
    std::string clip;
    float length = 1.f;
    float speed = 1.f;
    bool loop = false;
    // The animation's own movement, in the object's space, in metres per second at speed 1; a
    // state without it does not move its object.
    std::optional<Vector3> rootVelocity;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions; // tried in order
};

} // namespace Engine
