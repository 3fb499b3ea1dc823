/*
 * Turns a stretch of voice samples into five target weights and moves the current weights towards
 * them at a limited speed. Analyse writes the targets, called by AnalyseVoice or by an outside
 * owner of the samples, and they hold until the next analysis. LateUpdate then refreshes the shape
 * indices through FindFace and writes the weights to the mesh.
 */
#include "world/LipSync.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LipSync, Engine::Behaviour, "Velmora.LipSync") {
    type.Field("audioSource", &LipSync::audioSource)
        .Field("externalAnalysis", &LipSync::externalAnalysis)
        .Field("followSpeed", &LipSync::followSpeed);
}

namespace {
// Below this root-mean-square level the voice counts as silent.
constexpr float SilentLevel = 0.004f;
// The level at which the lips move their furthest.
constexpr float FullLevel = 0.05f;
// Zero crossings per sample: rounded vowels below the first, hisses above the second.
constexpr float RoundedCrossings = 0.06f;
constexpr float HissCrossings = 0.2f;
} // namespace

void LipSync::Start() {
    FindFace();
}

// The body's model may be set after waking, or changed: the shapes are looked up for the mesh shown.
void LipSync::FindFace() {
    if (!face) face = gameObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    const Engine::SkinnedMeshRenderer* mesh = face.Get();
    const Engine::ModelAsset::Mesh* shared = mesh ? mesh->sharedMesh() : nullptr;
    // This runs every frame, so the search by name is done only when the mesh has changed.
    if (shared == indexedMesh) return;
    indexedMesh = shared;
    // -1 marks a shape the mesh lacks; LateUpdate skips it, so a face with only some of the shapes
    // still moves those.
    shapeIndices.fill(-1);
    if (!shared) return;
    for (std::size_t s = 0; s < ShapeCount; ++s) {
        const auto& names = shared->blendShapeNames;
        const auto found = std::find(names.begin(), names.end(), ShapeNames[s]);
        if (found != names.end()) shapeIndices[s] = static_cast<int>(found - names.begin());
    }
}

void LipSync::Analyse(std::span<const float> samples) {
    // The early returns below rely on this: no samples or a silent stretch leaves every target at
    // zero.
    targets.fill(0.f);
    if (samples.empty()) return;
    double squares = 0.0;
    int crossings = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        squares += static_cast<double>(samples[i]) * samples[i];
        // Zero counts as positive, so 0.1, 0, 0.1 has no crossing, while -0.1, 0, 0.1 has one.
        if (i > 0 && (samples[i - 1] < 0.f) != (samples[i] < 0.f)) ++crossings;
    }
    const float level = static_cast<float>(std::sqrt(squares / static_cast<double>(samples.size())));
    if (level < SilentLevel) return;
    // A level of 0.025 gives a reach of 50; 0.05 and anything louder give 100.
    const float reach = 100.f * std::min(level / FullLevel, 1.f);
    const float rate = static_cast<float>(crossings) / static_cast<float>(samples.size());
    // In a full window of 512 samples, 103 crossings or more make a hiss, 30 or fewer a rounded
    // vowel, and 31 to 102 a spread one.
    if (rate >= HissCrossings) {
        targets[StretchLeft] = targets[StretchRight] = 0.6f * reach;
        targets[Close] = 0.3f * reach;
    } else if (rate <= RoundedCrossings) {
        targets[Funnel] = 0.7f * reach;
        targets[Pucker] = 0.4f * reach;
    } else {
        targets[StretchLeft] = targets[StretchRight] = 0.25f * reach;
    }
}

void LipSync::AnalyseVoice() {
    const Engine::AudioSource* source = audioSource.Get();
    const Engine::AudioClip* clip = source && source->isPlaying() ? source->clip.get() : nullptr;
    if (!clip || clip->channels() <= 0) {
        // Without this the lips would hold the last shape after the voice stops.
        targets.fill(0.f);
        return;
    }
    const auto data = clip->data();
    const auto channels = static_cast<std::size_t>(clip->channels());
    // Seconds to sample frames: 0.5 s at 44100 Hz is frame 22050.
    const auto now = static_cast<std::size_t>(source->time() * static_cast<float>(clip->frequency()));
    const std::size_t end = std::min(now, clip->samples());
    std::vector<float> window;
    // At frame 2000 this takes frames 1488 to 1999. Near the start the window is shorter, and at
    // position 0 it is empty, which Analyse takes as silence. Only the first channel is read: in a
    // stereo clip frame 10 is data[20].
    for (std::size_t frame = end > WindowSamples ? end - WindowSamples : 0; frame < end; ++frame)
        window.push_back(data[frame * channels]);
    Analyse(window);
}

void LipSync::LateUpdate() {
    if (!externalAnalysis) AnalyseVoice();
    FindFace();
    Engine::SkinnedMeshRenderer* mesh = face.Get();
    const float step = followSpeed * Engine::Time::deltaTime();
    for (std::size_t s = 0; s < ShapeCount; ++s) {
        // At 600 a second and a frame of 0.02 s the step is 12, so going from 0 to 100 takes nine
        // frames. The step must not be negative, as clamp needs its bounds in order.
        weights[s] += std::clamp(targets[s] - weights[s], -step, step);
        if (mesh && shapeIndices[s] >= 0) mesh->SetBlendShapeWeight(shapeIndices[s], weights[s]);
    }
}

} // namespace Velmora
