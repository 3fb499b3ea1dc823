/*
 * Deactivates its own object in Start rather than Awake, so its Awake stage has already passed.
 */
#include "core/DisableOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::DisableOnStart, Engine::Behaviour, "Velmora.DisableOnStart") {}

void DisableOnStart::Start() {
    gameObject().SetActive(false);
}

} // namespace Velmora
