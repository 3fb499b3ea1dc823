#pragma once

#include "core/FloatInterpolaterer.h"
#include "engine/core/Behaviour.h"

#include <optional>

namespace Velmora {

class InteractiveObject;

// The screen effects the learner's state calls for. The platform has none of its own: an edition's
// subclass animates the two interpolators (none until it does) and reacts to a product being used.
class ImageEffectsManager : public Engine::Behaviour {
public:
    std::optional<Helpers::FloatInterpolaterer> blurJitter;
    std::optional<Helpers::FloatInterpolaterer> fisheyeStrength;

    // Called by the edition's product code for the object being used.
    virtual void ProcessProduct(InteractiveObject& product);
};

} // namespace Velmora
