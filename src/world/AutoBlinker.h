#pragma once

#include "core/FloatInterpolaterer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Velmora {

class AttackableEntity;

// Makes a character blink at random intervals by moving its eyelid blend shapes, until it dies. A
// blink shuts the eyes over `simulatedMovementsRate` and opens them as fast; the next one comes
// between `minUpdateFrequency` and `maxUpdateFrequency` after the opening began.
class AutoBlinker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<std::int32_t> targetedBlendShapeParameters{0, 1};
    float minValue = 0;   // eyes open
    float maxValue = 100; // eyes shut
    float minUpdateFrequency = 2.5f;
    float maxUpdateFrequency = 5.f;
    bool isUpdating = false;
    float simulatedMovementsRate = 0.1f;
    float startTime = 0;
    // The eyelids' current movement.
    std::optional<Helpers::FloatInterpolaterer> interpolater;
    Engine::Ref<AttackableEntity> attackableEntity;

    void Awake() override;
    // The body's model may be set after waking: the face is looked for before the first frame.
    void Start() override;
    void LateUpdate() override;

    void StartBlinking();

private:
    void Disable(const std::string& why);
    Engine::Routine IntermittentUpdate();
};

} // namespace Velmora
