#pragma once

#include "engine/animation/AnimatorCondition.h"

#include <vector>

namespace Engine {

// A move from one state (or from any state) to another. It may start when every condition holds
// and, with an exit time, once the source's normalised time has reached it; it then blends over
// `duration` seconds, the destination starting at `offset` (normalised).
struct AnimatorTransition {
    int destination = 0; // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    float offset = 0.f;
    bool canTransitionToSelf = false; // any-state transitions only
};

} // namespace Engine
