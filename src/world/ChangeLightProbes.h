#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <vector>

namespace Velmora {

// Gives the scene a copy of its light probes of its own before the first frame, and writes that
// copy back every `updateFrequency` seconds from a second on.
class ChangeLightProbes : public Engine::Behaviour {
public:
    Engine::Color startAmbient;
    std::vector<float> coefficients;
    std::vector<float> originalCoefficents;
    Engine::Color currentAmbient;
    float k2SqrtPI = 3.5449078f;
    int coefficentsPerProbe = 27;
    float updateFrequency = 1.f;
    int globalShaderLOD = 1000;
    float lightProbeAdjustment = 0.f;

    void Start() override;
    void UpdateLightProbes();
};

} // namespace Velmora
