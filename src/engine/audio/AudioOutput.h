#pragma once

#include "engine/audio/AudioVoice.h"

#include <cstdint>
#include <string_view>

namespace Engine {

// Where sounds are heard. Voices are told by id; the engine tracks every voice's time itself, so an
// output only renders and never reports back.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual std::string_view name() const = 0;
    virtual void Start(std::uint64_t voice, const AudioVoice& state) = 0;
    virtual void Update(std::uint64_t voice, const AudioVoice& state) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
    virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) = 0;
    // After every voice of a frame was told.
    virtual void EndFrame() {}
};

// Hears nothing: for headless runs, tests and machines without a sound device.
class NullAudioOutput final : public AudioOutput {
public:
    std::string_view name() const override { return "null"; }
    void Start(std::uint64_t, const AudioVoice&) override {}
    void Update(std::uint64_t, const AudioVoice&) override {}
    void Stop(std::uint64_t) override {}
    void SetListener(const Vector3&, const Vector3&, const Vector3&) override {}
};

} // namespace Engine
