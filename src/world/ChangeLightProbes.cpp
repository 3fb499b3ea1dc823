/*
 * Start copies the scene's light probe coefficients and sets a repeating call that writes the copy
 * back.
 */
#include "world/ChangeLightProbes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/model/RenderSettings.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ChangeLightProbes, Engine::Behaviour, "Velmora.ChangeLightProbes") {
    type.Field("updateFrequency", &ChangeLightProbes::updateFrequency)
        .Field("globalShaderLOD", &ChangeLightProbes::globalShaderLOD)
        .Field("lightProbeAdjustment", &ChangeLightProbes::lightProbeAdjustment)
        .Method("UpdateLightProbes", &ChangeLightProbes::UpdateLightProbes);
}

void ChangeLightProbes::Start() {
    startAmbient = Engine::RenderSettings::ambientLight();
    currentAmbient = startAmbient;
    originalCoefficents = Engine::RenderSettings::lightProbes();
    // A second full copy, so changes to `coefficients` leave the original values intact.
    coefficients = originalCoefficents;
    Engine::RenderSettings::SetLightProbes(coefficients);
    // The call goes by name, so this text must match the method name registered above.
    InvokeRepeating("UpdateLightProbes", 1.f, updateFrequency);
}

void ChangeLightProbes::UpdateLightProbes() { Engine::RenderSettings::SetLightProbes(coefficients); }

} // namespace Velmora
