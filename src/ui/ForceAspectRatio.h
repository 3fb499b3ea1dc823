#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Letterboxes the camera on its object on screens narrower than 16:10: bars above and below keep
// the picture's proportions.
class ForceAspectRatio : public Engine::Behaviour {
public:
    static constexpr float TargetAspect = 1.6f;
    void Start() override;
};

} // namespace Velmora
