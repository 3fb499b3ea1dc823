#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Velmora {

// Lets the animator's own movement set the navigation agent's velocity, so that walking
// animations and the agent's movement stay in step.
class RootMotionOverride : public Engine::Behaviour {
public:
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Engine::Animator> animator;

    void Awake() override;
    void OnEnable() override;

    // The agent moves by `delta` over `seconds`; nothing for a frame of no time.
    void ApplyRootMotion(const Engine::Vector3& delta, float seconds);
};

} // namespace Velmora
