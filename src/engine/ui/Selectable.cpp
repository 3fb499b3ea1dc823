#include "engine/ui/Selectable.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Selectable, Engine::Behaviour, "Engine.Selectable") {
    type.Field("interactable", &Selectable::interactable);
}

} // namespace Engine
