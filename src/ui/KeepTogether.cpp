/*
 * Moves the object a fraction of the way to its target on each update while the gap exceeds the
 * threshold, so the approach slows as the gap shrinks.
 */
#include "ui/KeepTogether.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::KeepTogether, Engine::Behaviour, "Velmora.KeepTogether") {
    type.Field("targetTransform", &KeepTogether::targetTransform)
        .Field("threshold", &KeepTogether::threshold)
        .Field("lerpSpeed", &KeepTogether::lerpSpeed);
}

void KeepTogether::Update() {
    const Engine::Transform* target = targetTransform.Get();
    if (!target) return;
    const Engine::Vector3 from = transform().position();
    const Engine::Vector3 to = target->position();
    if (glm::distance(from, to) <= threshold) return;
    // At a `lerpSpeed` of 50, a frame of 0.01 seconds covers half the gap and one of 0.02 seconds
    // or longer covers it all; the cap prevents overshooting.
    const float t = std::min(Engine::Time::deltaTime() * lerpSpeed, 1.f);
    transform().SetPosition(from + (to - from) * t);
}

} // namespace Velmora
