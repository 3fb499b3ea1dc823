#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Velmora {

// Puts its object back where it was when enabled, after every scene load.
class ResetOnLoad : public Engine::Behaviour {
public:
    Engine::Vector3 startPosition{0.f};
    Engine::Quaternion startRotation = Engine::IdentityRotation();
    Engine::Vector3 startScale{1.f};

    void OnEnable() override;
    void Reset();
};

} // namespace Velmora
