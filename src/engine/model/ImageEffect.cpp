/*
 * Registers ImageEffect under its type name, with Behaviour as its base.
 */
#include "engine/model/ImageEffect.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::ImageEffect, Engine::Behaviour, "Engine.ImageEffect") {}

} // namespace Engine
