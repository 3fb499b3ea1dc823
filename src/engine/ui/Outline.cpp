/*
 * Registers the outline's colour, distance and alpha switch by name as plain fields, so writing
 * them runs no setter.
 */
#include "engine/ui/Outline.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/ColorFieldCodec.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Outline, Engine::Behaviour, "Engine.Outline") {
    type.Field("effectColor", &Outline::effectColor)
        .Field("effectDistance", &Outline::effectDistance)
        .Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

} // namespace Engine
