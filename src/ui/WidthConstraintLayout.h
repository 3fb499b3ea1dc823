#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Velmora {

// Keeps its panel stretched across its parent less a padding, but never wider than a maximum:
// redone when it is enabled and whenever its rectangle's size changes.
class WidthConstraintLayout : public Engine::Behaviour {
public:
    float horizontalPadding = 0.f; // pixels
    float maxWidth = 0.f;          // pixels

    void OnEnable() override;
    void OnDisable() override;
    void UpdateRect();

private:
    std::int64_t _lastUpdatedFrame = -1;
    Engine::Event<>::Id subscription = 0;
};

} // namespace Velmora
