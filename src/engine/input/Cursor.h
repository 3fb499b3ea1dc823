#pragma once

namespace Engine {

enum class CursorLockMode { None, Locked, Confined };

// The pointer's look in the window: shown or hidden, free, confined to the window or locked at its
// centre. One state for the process (there is one window).
class Cursor {
public:
    static bool visible();
    static void SetVisible(bool value);
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
};

} // namespace Engine
