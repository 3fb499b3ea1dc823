#pragma once

#include "engine/core/FramePhase.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class AudioListener;
class AudioSource;

// The world's sound step, once a frame after the scene has moved: every source advances by the
// frame's unscaled time and the output hears it from the active listener.
class AudioSystem {
public:
    static constexpr FramePhase phase = FramePhase::Render;

    void Add(AudioSource& source);
    void Add(AudioListener& listener);
    AudioListener* ActiveListener();
    void Step();

private:
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
};

} // namespace Engine
