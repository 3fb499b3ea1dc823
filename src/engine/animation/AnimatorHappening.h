#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorState.h"

namespace Engine {

// Something a layer did during an update, told to listeners once the update is over.
struct AnimatorHappening {
    enum class Kind { StateEntered, StateExited, Event };
    Kind kind = Kind::StateEntered;
    int layer = 0;
    const AnimatorState* state = nullptr;
    const AnimationEvent* event = nullptr;
};

} // namespace Engine
