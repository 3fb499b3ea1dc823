/*
 * Turns off shadow casting for the renderers under staticObjects once, at start, and keeps
 * references to them; the list is cleared first, so without staticObjects it ends up empty.
 */
#include "world/SwitchOffDynamicShadows.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SwitchOffDynamicShadows, Engine::Behaviour, "Velmora.SwitchOffDynamicShadows") {
    type.Field("staticObjects", &SwitchOffDynamicShadows::staticObjects);
}

void SwitchOffDynamicShadows::Start() {
    renderers.clear();
    if (!staticObjects) return;
    for (auto* renderer : staticObjects->GetComponentsInChildren<Engine::Renderer>(true)) {
        renderer->castShadows = false;
        renderers.emplace_back(renderer);
    }
}

} // namespace Velmora
