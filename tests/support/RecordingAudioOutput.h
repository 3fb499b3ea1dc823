/*
 * Mirrors the voices now playing into a map the test owns, so the test can look at them without a
 * sound device. The map must outlive the output, which keeps only a pointer.
 */
#pragma once

#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace Testing {

// What an audio device is told, by voice.
class RecordingOutput final : public Engine::AudioOutput {
public:
    std::map<std::uint64_t, Engine::AudioVoice>* playing;
    explicit RecordingOutput(std::map<std::uint64_t, Engine::AudioVoice>& voices) : playing(&voices) {}
    std::string_view name() const override { return "recording"; }
    void Start(std::uint64_t voice, const Engine::AudioVoice& state) override { (*playing)[voice] = state; }
    // Throws when the voice was not started or has been stopped, which exposes an update out of
    // order.
    void Update(std::uint64_t voice, const Engine::AudioVoice& state) override { playing->at(voice) = state; }
    void Stop(std::uint64_t voice) override { playing->erase(voice); }
    void SetListener(const Engine::Vector3&, const Engine::Vector3&, const Engine::Vector3&) override {}
};

} // namespace Testing
