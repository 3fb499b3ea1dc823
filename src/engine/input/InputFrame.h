#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the devices report for the current frame; queries read only this.
struct InputFrame {
    using KeySet = std::set<std::string, std::less<>>;
    KeySet held; // keys and mouse buttons down now
    KeySet down; // went down this frame
    KeySet up;   // went up this frame
    Vector2 mousePosition{0.f, 0.f};
    Vector2 mouseDelta{0.f, 0.f};
    Vector2 scrollDelta{0.f, 0.f};
    std::map<int, float> joystickAxes;
    std::string text; // typed this frame, UTF-8
    std::vector<Touch> touches;
};

} // namespace Engine
