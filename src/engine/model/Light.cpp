/*
 * Registers the Light fields by name on top of Behaviour, so a stored light is filled in field by
 * field.
 */
#include "engine/model/Light.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/ColorFieldCodec.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Light, Engine::Behaviour, "Engine.Light") {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows);
}

} // namespace Engine
