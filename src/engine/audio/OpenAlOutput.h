#pragma once

#include "engine/audio/AudioOutput.h"

#include <map>
#include <memory>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

// The system's default sound device through OpenAL Soft. Each clip becomes one buffer, shared by
// its voices and freed once the clip is gone; distance attenuation is the engine's, OpenAL only pans.
class OpenAlOutput final : public AudioOutput {
public:
    // nullptr when no device or context can be opened.
    static std::unique_ptr<OpenAlOutput> Open();
    ~OpenAlOutput() override;

    std::string_view name() const override { return "OpenAL"; }
    void Start(std::uint64_t voice, const AudioVoice& state) override;
    void Update(std::uint64_t voice, const AudioVoice& state) override;
    void Stop(std::uint64_t voice) override;
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) override;
    void EndFrame() override;

private:
    OpenAlOutput(ALCdevice_struct* device, ALCcontext_struct* context) : device(device), context(context) {}
    unsigned BufferFor(const ClipHandle& clip);

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
    };
    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::map<const AudioClip*, Buffer> buffers;
    std::map<std::uint64_t, unsigned> sources;
};

} // namespace Engine
