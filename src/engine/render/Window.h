#pragma once

#include "engine/render/WindowSettings.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

// The one program window with its OpenGL 3.3 core context, made current on the main thread.
// Opening fails, with a reason, when there is no display or no such OpenGL; nothing is drawn then.
class Window {
public:
    struct OpenResult {
        std::unique_ptr<Window> window;
        std::string error;
    };
    static OpenResult Open(const WindowSettings& settings);
    // Whether a display can be reached at all (a quick probe, without opening a window).
    static bool DisplayAvailable();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in pixels that drawing covers (the framebuffer, which may differ from the window's
    // size in screen points on dense displays).
    glm::ivec2 drawableSize() const;
    // The size in screen points, as pointer events give positions.
    glm::ivec2 size() const;
    float dpi() const;

    void SetTitle(const std::string& title);
    // Full screen takes the display mode closest to the size.
    void SetSize(int width, int height, bool fullScreen);
    bool fullScreen() const;
    // Refused by some drivers; the result says whether it took.
    bool SetVsync(bool on);
    void Present();

    SDL_Window* handle() const { return window; }

private:
    Window(SDL_Window* window, void* context);

    SDL_Window* window;
    void* context; // SDL_GLContext
};

} // namespace Engine
