#pragma once

#include <string>

namespace Engine {

// How the window opens. A hidden window still draws (render tests and captures use one).
struct WindowSettings {
    std::string title = "Velmora";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    bool resizable = true;
    bool hidden = false;
};

} // namespace Engine
