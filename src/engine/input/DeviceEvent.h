#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace Engine {

// A change reported by a device (or injected), waiting for the next frame.
struct DeviceEvent {
    enum class Kind { KeyDown, KeyUp, TouchBegan, TouchMoved, TouchEnded, TouchCanceled };
    Kind kind = Kind::KeyDown;
    std::string key; // key and mouse-button events
    int finger = 0;  // touch events
    Vector2 position{0.f, 0.f};

    bool IsTouch() const { return kind != Kind::KeyDown && kind != Kind::KeyUp; }
};

} // namespace Engine
