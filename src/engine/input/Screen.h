#pragma once

namespace Engine {

// The size of the screen (the window when one runs) in pixels and its dots per inch. Headless runs
// have a fixed 1920 x 1080 at 96 dpi that tests and the window may change.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Sizes below one pixel and a negative dpi are refused (logged); a dpi of 0 is a display that
    // does not say.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // The window fills the display. Headless runs keep the flag without any effect.
    static bool fullScreen();
    // The size and the full-screen flag together, as a resolution is chosen.
    static void SetResolution(int width, int height, bool fullScreen);
};

} // namespace Engine
