#include "engine/audio/AudioClip.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> interleaved) {
    auto clip = std::make_shared<AudioClip>();
    clip->clipName = std::move(name);
    if (channels <= 0 || frequency <= 0) return clip;
    clip->channelCount = channels;
    clip->sampleRate = frequency;
    // A trailing partial frame is dropped so that every frame holds a sample per channel.
    interleaved.resize(interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels));
    clip->frames = interleaved.size() / static_cast<std::size_t>(channels);
    clip->pcm = std::move(interleaved);
    return clip;
}

} // namespace Engine
