/*
 * Registers a static reset that empties the reference to the carried object.
 */
#include "world/CarriedObject.h"

#include "engine/core/StaticResets.h"
#include "world/InteractiveObject.h"

namespace Velmora {

namespace {
[[maybe_unused]] Engine::StaticReset reset{[] { CarriedObject::carrying.Reset(); }};
} // namespace

} // namespace Velmora
