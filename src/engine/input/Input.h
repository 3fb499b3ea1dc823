#pragma once

#include "engine/input/InputMap.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

#include <string>
#include <string_view>

namespace Engine {

// What the player's devices report in the current frame, for the current World. Keys go by name
// (see KeyNames); buttons and axes by their name in the input map. A name that is neither is an
// error logged once per World and reads as not pressed (0 for axes).
class Input {
public:
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key); // went down this frame
    static bool GetKeyUp(std::string_view key);   // went up this frame

    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
    static float GetAxis(std::string_view axis);    // smoothed, -1 to 1 for key axes
    static float GetAxisRaw(std::string_view axis); // unsmoothed

    // Pixels, origin at the bottom left of the screen; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    static Touch GetTouch(int index);

    static bool anyKey();                    // a key or mouse button is held
    static bool anyKeyDown();                // one went down this frame
    static const std::string& inputString(); // text typed this frame, UTF-8

    // Every axis reads 0 for the rest of this frame and until the devices move it again.
    static void ResetInputAxes();

    // Replaces the current World's input map (the shipped one by default).
    static void SetMap(InputMap map);
};

} // namespace Engine
