#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Decoded sound: interleaved float samples in [-1, 1) with their channel count and rate. Clips are
// shared, immutable once made, and outlive every source that plays them.
class AudioClip {
public:
    // An empty clip when channels or frequency is not positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> interleaved);

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    // Sample frames (samples per channel).
    std::size_t samples() const { return frames; }
    // Seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(frames) / static_cast<float>(sampleRate) : 0.f; }
    std::span<const float> data() const { return pcm; }

private:
    std::string clipName;
    int channelCount = 0;
    int sampleRate = 0;
    std::size_t frames = 0;
    std::vector<float> pcm;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

} // namespace Engine
