/*
 * Once timeBetweenFlashes seconds have passed since the last step, Update toggles either the light
 * whose turn it is or the whole list. A light is toggled, not pulsed, so it keeps its new state
 * until its next turn.
 */
#include "world/LightFlasher.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LightFlasher, Engine::Behaviour, "Velmora.LightFlasher") {
    type.Field("lights", &LightFlasher::lights)
        .Field("alternates", &LightFlasher::alternates)
        .Field("timeBetweenFlashes", &LightFlasher::timeBetweenFlashes)
        .Field("timeLastFlash", &LightFlasher::timeLastFlash)
        .Field("lastFlashed", &LightFlasher::lastFlashed);
}

namespace {
void SwitchOver(const Engine::Ref<Engine::Light>& light) {
    if (light) light->SetEnabled(!light->enabled());
}
} // namespace

void LightFlasher::Update() {
    const auto now = static_cast<float>(Engine::Time::time());
    if (now < timeLastFlash + timeBetweenFlashes) return;
    if (alternates) {
        // An empty list, or a turn past its end, has no light to switch.
        if (lastFlashed >= 0 && lastFlashed < static_cast<int>(lights.size()))
            SwitchOver(lights[static_cast<std::size_t>(lastFlashed)]);
        // With three lights the turn runs 0, 1, 2, 0; with an empty list it goes to 1 and straight
        // back to 0.
        ++lastFlashed;
        if (lastFlashed >= static_cast<int>(lights.size())) lastFlashed = 0;
    } else {
        for (const auto& light : lights) SwitchOver(light);
    }
    // Counted from this frame and not from the moment the step was due, so a long frame gives one
    // step and no burst to catch up.
    timeLastFlash = now;
}

} // namespace Velmora
