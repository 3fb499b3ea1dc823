#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace Engine {

void AnimatorSystem::Step() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    // Listeners may add or destroy animators while these step.
    const std::vector<Ref<Animator>> stepping = animators;
    for (const Ref<Animator>& animator : stepping)
        if (Animator* live = animator.Get(); live && live->started() && live->isActiveAndEnabled())
            live->StepFrame();
}

} // namespace Engine
