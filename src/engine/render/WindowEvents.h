#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <map>

union SDL_Event;

namespace Engine {

class Window;

// Turns the window's events into the engine's input, through the same injection that tests use:
// keys, typed text, mouse buttons, pointer and wheel, touches. A close asks the program to quit; a
// change of the window's size is passed to `onResize`.
class WindowEvents {
public:
    explicit WindowEvents(Window& window) : window(window) {}

    std::function<void()> onResize;

    // Handles every pending event.
    void Pump();
    void Handle(const SDL_Event& event);

private:
    // Window points to screen pixels from the bottom left.
    glm::vec2 ToScreen(float x, float y) const;
    glm::vec2 PixelsPerPoint() const;
    int FingerId(long long finger);

    Window& window;
    std::map<long long, int> fingers; // SDL finger ids to small engine ids
};

} // namespace Engine
