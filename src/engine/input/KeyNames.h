#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The names keys, mouse buttons ("mouse 0" to "mouse 6") and joystick buttons go by: lower case,
// as in "escape", "return", "left shift", "a", "f1", "[1]" (keypad), "page up".
class KeyNames {
public:
    static bool IsKnown(std::string_view name);
    static std::string MouseButton(int button); // "mouse 0"
    static constexpr int mouseButtonCount = 7;
};

} // namespace Engine
