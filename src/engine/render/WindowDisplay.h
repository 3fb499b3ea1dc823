#pragma once

#include "engine/render/WindowSettings.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Engine {

class FrameRenderer;
class Window;
class WindowEvents;
class World;

// The window attached to a World's frame. At the end of every frame (the rendering phase) it
// turns the window's events into input for the next frame, keeps the window and the engine's
// screen, cursor and resolution in step, draws the frame, saves the screenshots asked for, and
// shows the frame.
class WindowDisplay : public std::enable_shared_from_this<WindowDisplay> {
public:
    struct OpenResult {
        std::shared_ptr<WindowDisplay> display;
        std::string error;
    };
    // Opens the window and sets the engine's screen (size, dpi, supported resolutions) from it.
    static OpenResult Open(const WindowSettings& settings);
    ~WindowDisplay();

    // Draws `world`'s frames from now on; the World may outlive the display.
    void AttachTo(World& world);
    // One frame's window work, as the attached World runs it.
    void Frame();

    Window& window() { return *sdlWindow; }
    FrameRenderer& renderer() { return *frameRenderer; }
    // Frames shown since the window opened.
    long long framesShown() const { return shown; }

private:
    WindowDisplay() = default;
    void WindowResized();
    void FollowScreen();
    void FollowCursor();
    void SaveScreenshots();

    std::unique_ptr<Window> sdlWindow;
    std::unique_ptr<FrameRenderer> frameRenderer;
    std::unique_ptr<WindowEvents> events;
    glm::ivec2 knownSize{0, 0};
    bool knownFullScreen = false;
    long long shown = 0;
};

} // namespace Engine
