/*
 * Registers ContactProbe as a Behaviour under a text name and ties its three contact handlers to
 * the names of their messages.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsScene.h"

namespace Testing {

ENGINE_REGISTER_TYPE(Testing::ContactProbe, Engine::Behaviour, "Testing.ContactProbe") {
    type.Method("OnTriggerEnter", &ContactProbe::OnTriggerEnter)
        .Method("OnTriggerExit", &ContactProbe::OnTriggerExit)
        .Method("OnCollisionEnter", &ContactProbe::OnCollisionEnter);
}

} // namespace Testing
