/*
 * Finds the physics bodies overlapping a sphere around the avatar in each physics step and applies
 * a force to them while the avatar moves.
 */
#include "world/PushScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <set>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PushScript, Engine::Behaviour, "Velmora.PushScript") {
    type.Field("pushPower", &PushScript::pushPower);
}

void PushScript::FixedUpdate() {
    Engine::Animator* animator = GetComponent<Engine::Animator>();
    // Without an animator or this parameter the speed counts as zero and nothing is pushed.
    const float speed = animator && animator->HasParameter("ActualSpeed") ? animator->GetFloat("ActualSpeed") : 0.f;
    if (speed <= 0.f) return;
    const Engine::Vector3 centre = transform().position() + Engine::Vector3(0.f, BodyHeight, 0.f);
    std::set<Engine::Rigidbody*> pushed; // a body with several colliders is pushed once
    for (Engine::Collider* touched : Engine::Physics::OverlapSphere(centre, BodyRadius)) {
        Engine::Rigidbody* body = touched->attachedRigidbody();
        // The insert comes last, so only bodies that pass the other tests enter the set.
        if (!body || body->isKinematic || &body->gameObject() == &gameObject() || !pushed.insert(body).second) continue;
        // With a power of 20 and a speed of 1.5 the force is 30.
        body->AddForce(transform().forward() * pushPower * speed);
    }
}

} // namespace Velmora
