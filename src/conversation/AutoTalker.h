#pragma once

#include "core/FloatInterpolaterer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Animator;
class AudioSource;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Velmora {

// Moves a character's mouth blend shape while it speaks: at random for a line without a recording,
// or following the loudness of a voice that is playing.
class AutoTalker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::AudioSource> voice;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::int32_t targetedBlendShapeParameter = 35;
    float minValue = 0;
    float maxValue = 100;
    float updateFrequency = 0.1f;
    bool isTalking = false;
    float simulatedMouthMovementsRate = 0.2f;
    float startTime = 0;
    float duration = 1;
    std::optional<Helpers::FloatInterpolaterer> interpolater;
    float prevMaxOpen = 0;

    void Awake() override;
    // The body's model is set after waking: the mouth is looked for before the first frame.
    void Start() override;
    void LateUpdate() override;

    // Random movements for `seconds` (a line's display time).
    void StartTalking(float seconds);
    // Follows `source` while it plays.
    void StartTalking(Engine::AudioSource* source);
    void SetVoice(Engine::AudioSource* source);
    // Stops the movements and closes the mouth.
    void ResetFace();
    static float GetAverage(const std::vector<float>& values);

private:
    void Disable(const std::string& why);
    void MoveTo(float target, float seconds);
    void ApplyWeight();
    Engine::Routine SilentSteps();
    Engine::Routine AudioSteps();
};

} // namespace Velmora
