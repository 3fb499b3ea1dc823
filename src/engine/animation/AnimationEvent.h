#pragma once

#include "engine/core/MessageArgument.h"

#include <string>

namespace Engine {

// A message sent by name to the animator's object when its state's playback passes `time` seconds.
struct AnimationEvent {
    float time = 0.f;
    std::string function;
    MessageArgument argument; // none, a text or a number

    // How often playback moving from `from` to `to` seconds passes the event: once per play when it
    // loops over `length` seconds. `fromStart`: the playback has only begun, so an event at `from`
    // is still due.
    int TimesPassed(float from, float to, float length, bool loop, bool fromStart) const;
};

} // namespace Engine
