#pragma once

#include "engine/core/MessageArgument.h"

#include <string>

namespace Engine {

// A message sent by name to the animator's object when its state's playback passes `time` seconds.
struct AnimationEvent {
    float time = 0.f;
    std::string function;
    MessageArgument argument; // none, a text or a number
};

} // namespace Engine
