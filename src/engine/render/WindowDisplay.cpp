/*
 * Runs the window's share of each frame: input, screen and cursor state, drawing, screenshots and
 * the buffer swap. Open builds the window, then the renderer, then the event source, and publishes
 * the screen's properties; AttachTo hooks Frame into a World's render phase. knownSize and
 * knownFullScreen hold the last state agreed between window and Screen, so a difference from
 * Screen means that the program asked for a change.
 */
#include "engine/render/WindowDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenCapture.h"
#include "engine/input/ScreenResolutions.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ModelDrawing.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"

#include <SDL2/SDL.h>

#include <glm/common.hpp>

#include <algorithm>
#include <set>

namespace Engine {

namespace {
// The display's modes, largest first as SDL lists them, each size once.
std::vector<ScreenResolution> DisplayResolutions(SDL_Window* window) {
    std::vector<ScreenResolution> resolutions;
    // SDL lists a size once per refresh rate or pixel format: 1920 x 1080 at 60 and at 144 Hz
    // gives one entry here.
    std::set<std::pair<int, int>> seen;
    // An unknown display (-1) becomes display 0; a failed mode count is negative, so the loop is
    // skipped and the list stays empty.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    for (int i = 0, count = SDL_GetNumDisplayModes(display); i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && seen.insert({mode.w, mode.h}).second)
            resolutions.push_back({mode.w, mode.h});
    }
    return resolutions;
}
} // namespace

WindowDisplay::OpenResult WindowDisplay::Open(const WindowSettings& settings) {
    Window::OpenResult opened = Window::Open(settings);
    if (!opened.window) return {nullptr, opened.error};
    std::shared_ptr<WindowDisplay> display(new WindowDisplay());
    display->sdlWindow = std::move(opened.window);
    std::string error;
    display->frameRenderer = FrameRenderer::Create(error);
    // Returning here drops the last reference, so the destructor runs on a display that has a
    // window but no renderer or events.
    if (!display->frameRenderer) return {nullptr, error};
    display->frameRenderer->AddSceneSource(
        [models = std::make_shared<ModelDrawing>()](ForwardRenderer& renderer, Lighting& lighting,
                                                    const RenderView& view) { models->Submit(renderer, lighting, view); });
    display->events = std::make_unique<WindowEvents>(*display->sdlWindow);
    // The callback belongs to events, which the display owns. A shared pointer in it would form a
    // cycle and keep the display alive for good.
    WindowDisplay* raw = display.get();
    display->events->onResize = [raw] { raw->WindowResized(); };
    // Called once by hand, so Screen and the known state match the real window before the first
    // frame.
    display->WindowResized();
    if (const float dpi = display->sdlWindow->dpi(); dpi > 0.f) Screen::SetDpi(dpi);
    ScreenResolutions::SetSupported(DisplayResolutions(display->sdlWindow->handle()));
    ScreenCapture::SetAvailable(true);
    return {display, ""};
}

WindowDisplay::~WindowDisplay() {
    ScreenCapture::SetAvailable(false);
}

void WindowDisplay::AttachTo(World& world) {
    // The World's system holds only a weak reference: it does not keep the window open, and does
    // nothing once the display is gone.
    std::weak_ptr<WindowDisplay> self = weak_from_this();
    world.AddSystem(FramePhase::Render, [self] {
        if (const auto display = self.lock()) display->Frame();
    });
}

void WindowDisplay::Frame() {
    // Events come first: a resize by the user updates Screen and the known state together, so
    // FollowScreen then finds nothing to do.
    events->Pump();
    FollowScreen();
    FollowCursor();
    // Read after FollowScreen, which may just have resized the window.
    const glm::ivec2 size = sdlWindow->drawableSize();
    RenderTarget::BindWindow();
    frameRenderer->Draw(size);
    // Taken before EndFrame and Present, while the frame's own drawing is still waiting in the
    // window's back buffer.
    SaveScreenshots();
    frameRenderer->EndFrame();
    sdlWindow->Present();
    ++shown;
}

// A resolution chosen in the settings changes the engine's screen and the window follows; a
// change of the window (by the user, by the display, or the one asked for) sets the screen.
void WindowDisplay::WindowResized() {
    knownSize = sdlWindow->drawableSize();
    knownFullScreen = sdlWindow->fullScreen();
    Screen::SetResolution(knownSize.x, knownSize.y, knownFullScreen);
}

void WindowDisplay::FollowScreen() {
    const glm::ivec2 screen(Screen::width(), Screen::height());
    if (screen == knownSize && Screen::fullScreen() == knownFullScreen) return;
    // The window's size is in screen points, which are larger than pixels on dense displays.
    const glm::vec2 points(sdlWindow->size());
    const glm::vec2 pixelsPerPoint =
        points.x > 0 && points.y > 0 ? glm::vec2(sdlWindow->drawableSize()) / points : glm::vec2(1.f);
    // With a 1440 x 900 point window drawing 2880 x 1800 pixels the ratio is 2, so a 1920 x 1080
    // screen asks for 960 x 540 points. The floor of 1 keeps a tiny request from becoming 0.
    const glm::ivec2 wanted = glm::max(glm::ivec2(glm::vec2(screen) / pixelsPerPoint), glm::ivec2(1));
    sdlWindow->SetSize(wanted.x, wanted.y, Screen::fullScreen());
    // Records what was asked for, not what the window became, so a size the system refuses is not
    // requested again every frame. A later resize event stores the real one.
    knownSize = screen;
    knownFullScreen = Screen::fullScreen();
}

void WindowDisplay::FollowCursor() {
    const bool locked = Cursor::lockState() == CursorLockMode::Locked;
    if ((SDL_GetRelativeMouseMode() == SDL_TRUE) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(sdlWindow->handle(), Cursor::lockState() == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    // A locked pointer is hidden even when Cursor says visible.
    SDL_ShowCursor(Cursor::visible() && !locked ? SDL_ENABLE : SDL_DISABLE);
}

// Screenshots draw the frame again offscreen, at their own size.
void WindowDisplay::SaveScreenshots() {
    for (ScreenCapture::Request& request : ScreenCapture::TakePending()) {
        // A superSize of 2 on a 1280 x 720 window draws 2560 x 1440 pixels.
        const glm::ivec2 size = sdlWindow->drawableSize() * request.superSize;
        std::string error;
        if (auto target = RenderTarget::Create(size)) {
            target->Bind();
            frameRenderer->Draw(size);
            const PixelImage picture = target->Read();
            if (picture.WritePng(request.path, error)) Log::Info("Saved the screenshot " + request.path.string());
        } else {
            error = "a picture of " + std::to_string(size.x) + " x " + std::to_string(size.y) + " pixels cannot be drawn";
        }
        // Both outcomes bind the window again before the callback runs, since EndFrame and Present
        // still follow.
        RenderTarget::BindWindow();
        if (!error.empty()) Log::Error("ScreenCapture::The screenshot " + request.path.string() + " was not saved: " + error);
        // Called on success as well, with an empty error.
        if (request.done) request.done(error);
    }
}

} // namespace Engine
