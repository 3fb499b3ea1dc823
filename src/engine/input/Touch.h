#pragma once

#include "engine/math/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame; positions in pixels, origin at the bottom left.
struct Touch {
    int fingerId = -1;
    Vector2 position{0.f, 0.f};
    Vector2 deltaPosition{0.f, 0.f}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

} // namespace Engine
