/*
 * emit only sets a start time; Update begins the effect when that time comes and calls stopEmit
 * once emitTime has passed. The pair emitStart and emitting tells whether the effect is idle,
 * waiting or showing.
 */
#include "world/ParticleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/ParticleSystem.h"
#include "engine/model/Renderer.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ParticleController, Engine::Behaviour, "Velmora.ParticleController") {
    type.Field("emitStart", &ParticleController::emitStart)
        .Field("emitting", &ParticleController::emitting)
        .Field("emitTime", &ParticleController::emitTime)
        .Field("emitWait", &ParticleController::emitWait)
        .Field("stopRendererAtFinish", &ParticleController::stopRendererAtFinish)
        .Method("emit", &ParticleController::emit)
        .Method("stopEmit", &ParticleController::stopEmit);
}

// Called at 10 s with a wait of 2 and an emitTime of 1, the effect starts at 12 and stops on the
// first frame after 13. Called while showing, it moves the end further off without a restart.
void ParticleController::emit() { emitStart = static_cast<float>(Engine::Time::time()) + emitWait; }

void ParticleController::Update() {
    const auto now = static_cast<float>(Engine::Time::time());
    if (!emitting && now >= emitStart) {
        emitting = true;
        if (auto* particles = GetComponent<Engine::ParticleSystem>()) particles->Play();
        if (auto* renderer = GetComponent<Engine::Renderer>()) renderer->SetEnabled(true);
        if (auto* audio = GetComponent<Engine::AudioSource>(); audio && !audio->isPlaying()) audio->Play();
    }
    if (emitting && now > emitStart + emitTime) stopEmit();
}

void ParticleController::stopEmit() {
    emitting = false;
    // Needed along with clearing emitting: with the old start time left in place, the next Update
    // would start the effect again.
    emitStart = std::numeric_limits<float>::max();
    // The sound is not stopped here.
    if (auto* particles = GetComponent<Engine::ParticleSystem>()) particles->Stop();
    if (auto* renderer = GetComponent<Engine::Renderer>(); renderer && stopRendererAtFinish) renderer->SetEnabled(false);
}

} // namespace Velmora
