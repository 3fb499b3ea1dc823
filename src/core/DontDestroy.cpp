/*
 * Marks its own object as persistent in Awake, ahead of its Start.
 */
#include "core/DontDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Velmora::DontDestroy, Engine::Behaviour, "Velmora.DontDestroy") {}

namespace Velmora {

void DontDestroy::Awake() {
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

} // namespace Velmora
