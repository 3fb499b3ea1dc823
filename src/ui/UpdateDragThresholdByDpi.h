#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Scales the event system's drag threshold with the screen's density, so that a drag needs the
// same finger travel on dense screens; never below the threshold it had.
class UpdateDragThresholdByDpi : public Engine::Behaviour {
public:
    static constexpr float MDPI = 160.f; // the baseline density
    void Start() override;
};

} // namespace Velmora
