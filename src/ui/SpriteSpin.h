#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Velmora {

// A busy icon turning clockwise in its rectangle.
class SpriteSpin : public Engine::Behaviour {
public:
    // Degrees per second.
    float speed = 330.f;
    Engine::Ref<Engine::RectTransform> rectTransform;

    void Awake() override;
    void Update() override;
};

} // namespace Velmora
