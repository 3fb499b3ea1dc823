/*
 * Opens and owns an SDL window with its OpenGL context. Open starts SDL's video part, sets the
 * context attributes, then makes the window and the context, undoing the earlier steps if a later
 * one fails. From then on the Window owns all three and its destructor releases them in reverse
 * order. The other methods pass sizes, modes and buffer swaps between the caller and SDL.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <string>
#include <string_view>

namespace Engine {

namespace {
// SDL's video part is started per window and for each probe, and stopped as often. Without a
// display SDL falls back to drivers that show nothing; those count as no display.
bool StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Set after the shutdown, so that this is the reason Open reads with SDL_GetError.
        SDL_SetError("no display (only SDL's %s video driver is available)", std::string(driver).c_str());
        return false;
    }
    return true;
}

void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asks for the display mode nearest the size before switching. If SDL finds none, the window's
// current full-screen mode is kept and the switch is still tried; an unknown display counts as
// display 0.
bool FullScreenMode(SDL_Window* window, int width, int height) {
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode closest{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest)) {
        SDL_SetWindowDisplayMode(window, &closest);
    }
    return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}
} // namespace

bool Window::DisplayAvailable() {
    if (!StartVideo()) return false;
    const bool any = SDL_GetNumVideoDisplays() > 0;
    StopVideo();
    return any;
}

Window::OpenResult Window::Open(const WindowSettings& settings) {
    if (!StartVideo()) return {nullptr, std::string("no display could be reached: ") + SDL_GetError()};
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        std::string error = std::string("the window could not be made: ") + SDL_GetError();
        StopVideo();
        return {nullptr, error};
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::string error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        StopVideo();
        return {nullptr, error};
    }
    std::unique_ptr<Window> made(new Window(window, context));
    // Acts on the current context, which SDL_GL_CreateContext has just set. A refusal is ignored:
    // the window still opens.
    made->SetVsync(settings.vsync);
    if (settings.fullScreen) made->SetSize(settings.width, settings.height, true);
    return {std::move(made), ""};
}

Window::Window(SDL_Window* window, void* context) : window(window), context(context) {}

Window::~Window() {
    // The context goes before the window it draws to, and video stops last because both depend on
    // it.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    StopVideo();
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

float Window::dpi() const {
    float diagonal = 0.f;
    const int display = SDL_GetWindowDisplayIndex(window);
    // Displays that do not say report 0; the caller keeps its own value then.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.f;
    return diagonal;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
}

void Window::SetSize(int width, int height, bool fullScreen) {
    if (fullScreen) {
        // When the switch to full screen fails, control falls through and the window at least
        // takes the size.
        if (FullScreenMode(window, width, height)) return;
    } else {
        // Full screen is left first, because SDL's size call is meant for a window that is not in
        // it.
        SDL_SetWindowFullscreen(window, 0);
    }
    SDL_SetWindowSize(window, width, height);
}

bool Window::fullScreen() const {
    // SDL's desktop full-screen flag contains this bit, so that mode counts as well.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::SetVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

} // namespace Engine
