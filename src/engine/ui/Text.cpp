#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Text, Engine::Behaviour, "Engine.Text") {
    type.Field("text", &Text::text).Field("richText", &Text::richText);
}

} // namespace Engine
