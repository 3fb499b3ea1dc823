/*
 * Registers what all renderers share, the `castShadows` field, on top of Behaviour.
 */
#include "engine/model/Renderer.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Renderer, Engine::Behaviour, "Engine.Renderer") {
    type.Field("castShadows", &Renderer::castShadows);
}

} // namespace Engine
