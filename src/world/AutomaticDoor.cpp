/*
 * Sweeps a sphere forward from each sensor on every update, opens the inherited door on a hit and
 * closes it once no sensor hits.
 */
#include "world/AutomaticDoor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::AutomaticDoor, Velmora::OpenableDoor, "Velmora.AutomaticDoor") {
    type.Field("sensors", &AutomaticDoor::sensors)
        .Field("sensorRange", &AutomaticDoor::sensorRange)
        .Field("sensorWidth", &AutomaticDoor::sensorWidth);
}

void AutomaticDoor::Update() {
    bool seen = false;
    for (const auto& sensor : sensors) {
        if (!sensor) continue;
        if (Engine::Physics::SphereCast({sensor->position(), sensor->forward()}, sensorWidth, sensorRange)) {
            seen = true;
            OpenDoor();
        }
    }
    // An empty sensor list counts as nothing seen, so an open door closes.
    if (!seen && open) CloseDoor();
}

} // namespace Velmora
