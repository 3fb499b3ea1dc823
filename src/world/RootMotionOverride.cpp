/*
 * Turns the animator's root motion into a velocity for the navigation agent. Awake looks up the
 * references left unset on the same object, and OnEnable subscribes to the root motion only if the
 * animator is known by then. Each reported step goes through ApplyRootMotion to the agent.
 */
#include "world/RootMotionOverride.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::RootMotionOverride, Engine::Behaviour, "Velmora.RootMotionOverride") {
    type.Field("agent", &RootMotionOverride::agent).Field("animator", &RootMotionOverride::animator);
}

void RootMotionOverride::Awake() {
    if (!agent) agent = GetComponent<Engine::NavMeshAgent>();
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (!agent)
        Engine::Log::Error("RootMotionOverride::Awake:: " + gameObject().name +
                           " has no navigation agent: root motion cannot move it");
    if (!animator)
        Engine::Log::Error("RootMotionOverride::Awake:: " + gameObject().name +
                           " has no animator: there is no root motion to apply");
}

void RootMotionOverride::OnEnable() {
    if (animator)
        animator->rootMotion.Subscribe(
            *this, [this](const Engine::Vector3& delta, float seconds) { ApplyRootMotion(delta, seconds); });
}

void RootMotionOverride::ApplyRootMotion(const Engine::Vector3& delta, float seconds) {
    // Dividing the step by its duration gives a speed: 0.05 units over 0.02 seconds becomes 2.5
    // units per second.
    if (agent && seconds > 0.f) agent->SetVelocity(delta / seconds);
}

} // namespace Velmora
