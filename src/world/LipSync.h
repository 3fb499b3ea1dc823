#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <span>

namespace Engine {
class AudioSource;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Velmora {

// Shapes a character's lips from the voice it plays, beside the automatic talker's jaw: each frame
// the last stretch of samples before the play position is weighed, its loudness sets how far the
// lips move and how often the wave crosses zero tells a rounded vowel (few crossings: funnel and
// pucker) from a spread one and from a hiss (many: stretched lips, teeth closing). Silence relaxes
// them. With `externalAnalysis` the voice is not read here: whoever has the samples hands them to
// `Analyse`.
class LipSync : public Engine::Behaviour {
public:
    enum Shape { Funnel, Pucker, StretchLeft, StretchRight, Close, ShapeCount };
    static constexpr std::array<const char*, ShapeCount> ShapeNames{"mouthFunnel", "mouthPucker", "mouthStretch_L",
                                                                    "mouthStretch_R", "mouthClose"};
    static constexpr std::size_t WindowSamples = 512;

    Engine::Ref<Engine::AudioSource> audioSource;
    bool externalAnalysis = false;
    // How fast the lips follow the voice, in shape weight (0 to 100) a second.
    float followSpeed = 600.f;

    void Start() override;
    void LateUpdate() override;

    // Weighs one stretch of mono samples and sets the shapes the lips move towards.
    void Analyse(std::span<const float> samples);
    float TargetWeight(Shape shape) const { return targets[shape]; }

private:
    void FindFace();
    void AnalyseVoice();

    Engine::Ref<Engine::SkinnedMeshRenderer> face;
    const void* indexedMesh = nullptr; // the mesh whose shapes `shapeIndices` hold
    std::array<int, ShapeCount> shapeIndices{};
    std::array<float, ShapeCount> targets{};
    std::array<float, ShapeCount> weights{};
};

} // namespace Velmora
