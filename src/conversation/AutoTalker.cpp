/*
 * Drives one blend shape of a face mesh from a short interpolation that two coroutines keep
 * renewing. SilentSteps picks random targets while isTalking is set, and AudioSteps derives them
 * from the samples that voice has just played. Both replace interpolater through MoveTo, and
 * LateUpdate writes its current value to the mesh and ends a timed talk. Awake and Start switch
 * the component off when the animator, mesh or blend shape is missing.
 */
#include "conversation/AutoTalker.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::AutoTalker, Engine::Behaviour, "Velmora.AutoTalker") {
    type.Field("targetedBlendShapeParameter", &AutoTalker::targetedBlendShapeParameter)
        .Field("minValue", &AutoTalker::minValue)
        .Field("maxValue", &AutoTalker::maxValue)
        .Field("updateFrequency", &AutoTalker::updateFrequency)
        .Field("simulatedMouthMovementsRate", &AutoTalker::simulatedMouthMovementsRate);
}

namespace {
constexpr std::size_t LoudnessSamples = 64;
constexpr float FullOpenLevel = 0.015f;

float Now() {
    return static_cast<float>(Engine::Time::time());
}
} // namespace

void AutoTalker::Disable(const std::string& why) {
    Log::Info(why);
    SetEnabled(false);
}

void AutoTalker::Awake() {
    animator = gameObject().GetComponent<Engine::Animator>();
    if (!animator) Disable("Couldn't find an Animator on " + gameObject().name + " turning off AutoTalker");
}

void AutoTalker::Start() {
    // Awake may already have switched the component off.
    if (!enabled()) return;
    skinnedMeshRenderer = gameObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    const Engine::SkinnedMeshRenderer* face = skinnedMeshRenderer.Get();
    if (!face) {
        Disable("No SkinnedMeshRenderer found on " + gameObject().name + "; turning off AutoTalker");
        return;
    }
    if (!face->sharedMesh()) {
        Disable("No skinned mesh found on " + gameObject().name + "; turning off AutoTalker");
        return;
    }
    // Valid indices end at the count minus one: the default of 35 needs a mesh with at least 36
    // blend shapes.
    if (targetedBlendShapeParameter >= face->blendShapeCount())
        Disable(gameObject().name + " trying to talk using mouth as " +
                std::to_string(targetedBlendShapeParameter) +
                " but this blend shape parameter does not exist? Disabling.");
}

float AutoTalker::GetAverage(const std::vector<float>& values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

void AutoTalker::ResetFace() {
    StopAllCoroutines();
    if (!enabled()) return;
    if (Engine::SkinnedMeshRenderer* face = skinnedMeshRenderer.Get())
        face->SetBlendShapeWeight(targetedBlendShapeParameter, minValue);
    // Without an interpolater the next MoveTo starts from 0, and ApplyWeight writes nothing until
    // then.
    interpolater.reset();
}

void AutoTalker::MoveTo(float target, float seconds) {
    // Starting from the value reached so far keeps the mouth from jumping when a movement is
    // replaced midway.
    const float from = interpolater ? interpolater->CurrentValue() : 0.f;
    interpolater.emplace(Now(), seconds, from, target);
}

void AutoTalker::StartTalking(float seconds) {
    // isTalking is set first because the loop in SilentSteps tests it. ResetFace has to come
    // before StartCoroutine: it stops all coroutines and would end the new one as well.
    isTalking = true;
    duration = seconds;
    startTime = Now();
    ResetFace();
    StartCoroutine(SilentSteps());
}

Engine::Routine AutoTalker::SilentSteps() {
    while (isTalking) {
        // With the defaults the jitter stays within 0.09 s, so a movement lasts 0.11 to 0.29 s and
        // opens the mouth to between 20 and 70.
        const float jitter = Engine::Random::Range(-0.9f * updateFrequency, 0.9f * updateFrequency);
        const float open = maxValue * Engine::Random::Range(0.2f, 0.7f);
        // The mouth alternates between opening by a random amount and closing.
        const float target = interpolater && interpolater->endValue == prevMaxOpen ? minValue : open;
        // Stored on closing steps too: the next pass then finds endValue at minValue, which
        // differs from this number, and opens again. Targets run, for example, 55, 0, 40, 0.
        prevMaxOpen = open;
        const float seconds = jitter + simulatedMouthMovementsRate;
        MoveTo(target, seconds);
        co_await Engine::WaitForSeconds(seconds);
    }
}

void AutoTalker::SetVoice(Engine::AudioSource* source) {
    voice = source;
}

void AutoTalker::StartTalking(Engine::AudioSource* source) {
    voice = source;
    // A source that isn't playing still replaces voice, but a movement under way is left alone.
    if (!source || !source->isPlaying()) return;
    ResetFace();
    StartCoroutine(AudioSteps());
}

Engine::Routine AutoTalker::AudioSteps() {
    // voice is read anew on each pass, so SetVoice can change the source a running routine
    // follows.
    while (const Engine::AudioSource* source = voice.Get()) {
        if (!source->isPlaying()) co_return;
        float level = 0;
        if (const Engine::ClipHandle& clip = source->clip; clip && clip->channels() > 0) {
            const auto data = clip->data();
            const std::size_t channels = static_cast<std::size_t>(clip->channels());
            const auto now = static_cast<std::size_t>(source->time() * static_cast<float>(clip->frequency()));
            const std::size_t end = std::min(now, clip->samples());
            std::vector<float> recent;
            // Takes up to 64 frames before the playhead, first channel only. The comparison keeps
            // the unsigned subtraction from wrapping near the start: at frame 40 the window is 0
            // to 39.
            for (std::size_t frame = end > LoudnessSamples ? end - LoudnessSamples : 0; frame < end; ++frame)
                recent.push_back(data[frame * channels]);
            level = std::max(GetAverage(recent), 0.f);
        }
        // An average of 0.0075 is half of FullOpenLevel and gives 50 with the default range;
        // anything above 0.015 stays at maxValue.
        const float target =
            std::nearbyint(minValue + (maxValue - minValue) * std::min(level / FullOpenLevel, 1.f));
        MoveTo(target, updateFrequency);
        co_await Engine::WaitForSeconds(updateFrequency);
    }
}

void AutoTalker::ApplyWeight() {
    if (Engine::SkinnedMeshRenderer* face = skinnedMeshRenderer.Get(); face && interpolater)
        face->SetBlendShapeWeight(targetedBlendShapeParameter, interpolater->CurrentValue());
}

void AutoTalker::LateUpdate() {
    if (const Engine::AudioSource* source = voice.Get(); source && source->isPlaying()) ApplyWeight();
    if (!isTalking) return;
    ApplyWeight();
    if (Now() > startTime + duration) {
        isTalking = false;
        ResetFace();
    }
}

} // namespace Velmora
