#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Velmora {

// Keeps its object with another: once they are more than `threshold` apart it closes in on the
// other's position, at once when frames are long.
class KeepTogether : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> targetTransform;
    float threshold = 0.05f;
    float lerpSpeed = 50.f; // per second

    void Update() override;
};

} // namespace Velmora
