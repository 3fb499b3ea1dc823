#pragma once

#include "engine/animation/AnimatorState.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions; // tried before the current state's own
    int defaultState = 0;
    float weight = 1.f; // how much its pose takes over from the layers before it
    std::string mask;   // the bone whose subtree it moves; empty for the whole body

    // -1 when the layer has no state of that name.
    int FindState(std::string_view stateName) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == stateName) return static_cast<int>(i);
        return -1;
    }
};

} // namespace Engine
