/*
 * Holds the one AudioOutput that the process plays through, and swaps it on request.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OpenAlOutput.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

#include <memory>

namespace Engine {

namespace {

std::unique_ptr<AudioOutput>& Current() {
    // Built on the first call, so Output() has an object to return before any device is opened.
    static std::unique_ptr<AudioOutput> output = std::make_unique<NullAudioOutput>();
    return output;
}

StaticReset reset{[] { AudioDevice::UseNullOutput(); }};

} // namespace

AudioOutput& AudioDevice::Output() {
    return *Current();
}

bool AudioDevice::OpenSystemOutput() {
    auto device = OpenAlOutput::Open();
    if (!device) {
        Log::Info("No sound device could be opened; sounds are tracked but not heard.");
        UseNullOutput();
        return false;
    }
    Current() = std::move(device);
    return true;
}

void AudioDevice::UseNullOutput() {
    Use(std::make_unique<NullAudioOutput>());
}

void AudioDevice::Use(std::unique_ptr<AudioOutput> output) {
    // Destroys the previous output, so a reference taken from Output() must not be kept across
    // this call. The new output must not be null, because Output() dereferences it unchecked.
    Current() = std::move(output);
}

} // namespace Engine
