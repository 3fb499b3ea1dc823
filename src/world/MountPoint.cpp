/*
 * Registers the marker under its name, with no fields.
 */
#include "world/MountPoint.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::MountPoint, Engine::Behaviour, "Velmora.MountPoint") {}

} // namespace Velmora
