/*
 * playAll passes over unset entries and only schedules the others; each effect then runs from its
 * own Update.
 */
#include "world/ParticleGroupController.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ParticleGroupController, Engine::Behaviour, "Velmora.ParticleGroupController") {
    type.Field("particles", &ParticleGroupController::particles).Method("playAll", &ParticleGroupController::playAll);
}

void ParticleGroupController::playAll() {
    for (const auto& particle : particles)
        if (particle) particle->emit();
}

} // namespace Velmora
