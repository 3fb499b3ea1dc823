/*
 * Builds a fixed pool of audio sources on waking and plays each clip on the next one in turn.
 */
#include "world/AudioSourceRoundRobin.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(AudioSourceRoundRobin, Engine::Behaviour, "AudioSourceRoundRobin") {
    type.Field("numAudioSources", &AudioSourceRoundRobin::numAudioSources);
}

void AudioSourceRoundRobin::Awake() {
    // The old sources are destroyed at once, so the object is left with just the pool's.
    for (Engine::AudioSource* old : gameObject().GetComponents<Engine::AudioSource>())
        Engine::Object::DestroyImmediate(old);
    roundRobin.clear();
    for (int i = 0; i < numAudioSources; ++i) {
        auto* source = gameObject().AddComponent<Engine::AudioSource>();
        source->loop = false;
        source->spatialBlend = 0.f;
        source->playOnAwake = false;
        roundRobin.emplace_back(source);
    }
}

void AudioSourceRoundRobin::PlayClip(const Engine::ClipHandle& c, float volume) {
    // Covers an empty pool, including a call before Awake: nothing plays.
    if (currentSource < 0 || currentSource >= static_cast<int>(roundRobin.size())) return;
    if (Engine::AudioSource* source = roundRobin[static_cast<std::size_t>(currentSource)].Get()) {
        source->clip = c;
        source->volume = volume;
        source->Play();
    }
    // The turn passes on even if this source is gone. The wrap counts by numAudioSources, which
    // must therefore stay at the size the pool was built with.
    if (++currentSource >= numAudioSources) currentSource = 0;
}
