/*
 * Passes a pedestrian's destruction on to the spawner, which decides whether the live count drops.
 */
#include "world/Pedestrian.h"

#include "engine/core/TypeRegistry.h"
#include "world/PedestrianSpawner.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Pedestrian, Engine::Component, "Velmora.Pedestrian") {}

void Pedestrian::OnDestroy() {
    PedestrianSpawner::PedestrianGone(*this);
}

} // namespace Velmora
