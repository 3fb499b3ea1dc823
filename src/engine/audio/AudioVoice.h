#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace Engine {

// One sound being played, as the output device is told of it each frame. The gain already holds
// the source's volume, its mixer groups, the listener's volume and distance attenuation.
struct AudioVoice {
    ClipHandle clip;
    float time = 0.f; // seconds into the clip
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool positional = false; // panned from `position`; otherwise heard as is
    Vector3 position{0.f};
};

} // namespace Engine
