#pragma once

#include "engine/core/FramePhase.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class Animator;

// The animators of one World (see WorldService), stepped at its animation point of the frame.
class AnimatorSystem {
public:
    static constexpr FramePhase phase = FramePhase::Animation;

    void Add(Animator& animator) { animators.emplace_back(&animator); }
    void Step();

private:
    std::vector<Ref<Animator>> animators; // in creation order
};

} // namespace Engine
