/*
 * Raises the current event system's drag threshold once at start, in proportion to the screen's
 * dots per inch.
 */
#include "ui/UpdateDragThresholdByDpi.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::UpdateDragThresholdByDpi, Engine::Behaviour, "Velmora.UpdateDragThresholdByDpi") {}

void UpdateDragThresholdByDpi::Start() {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return;
    const int threshold = events->pixelDragThreshold;
    const float scaled = std::trunc(Engine::Screen::dpi() * static_cast<float>(threshold) / MDPI);
    // At 480 dpi a threshold of 10 becomes 480 * 10 / 160 = 30; at 96 dpi the result is 6, so 10
    // stays.
    events->pixelDragThreshold = std::max(threshold, static_cast<int>(scaled));
}

} // namespace Velmora
