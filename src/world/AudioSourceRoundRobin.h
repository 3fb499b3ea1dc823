#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

// A pool of non-positional sources used in turn, so that effects can overlap: the next effect after
// the last source reuses the first, cutting off what it still plays.
class AudioSourceRoundRobin : public Engine::Behaviour {
public:
    int numAudioSources = 8;
    std::vector<Engine::Ref<Engine::AudioSource>> roundRobin;
    int currentSource = 0;

    // Replaces the object's sources with numAudioSources new ones.
    void Awake() override;
    void PlayClip(const Engine::ClipHandle& c, float volume);
};
