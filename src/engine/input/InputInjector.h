#pragma once

#include "engine/math/Vector.h"

#include <string_view>

namespace Engine {

// Feeds device changes into the current World's input, as the window's event pump does and as tests
// and the headless script driver do. Every change shows in the queries of the next frame.
class InputInjector {
public:
    static void PressKey(std::string_view key);
    static void ReleaseKey(std::string_view key);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void SetPointer(Vector2 position); // pixels from the bottom left
    static void MovePointerBy(Vector2 delta);
    static void Scroll(Vector2 delta);
    static void TypeText(std::string_view utf8);
    static void SetJoystickAxis(int axis, float value);

    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
};

} // namespace Engine
