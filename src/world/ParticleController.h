#pragma once

#include "engine/core/Behaviour.h"

#include <limits>

namespace Velmora {

// Times an effect on its object: `emit` schedules it `emitWait` seconds ahead; it then shows (its
// particle system emitting, its renderer on, its sound played) for `emitTime` seconds and stops,
// hiding the renderer when `stopRendererAtFinish`.
class ParticleController : public Engine::Behaviour {
public:
    float emitStart = std::numeric_limits<float>::max(); // the largest: not scheduled
    bool emitting = false;
    float emitTime = 1.f;
    float emitWait = 0.f;
    bool stopRendererAtFinish = false;

    void Update() override;
    void emit();
    void stopEmit();
};

} // namespace Velmora
