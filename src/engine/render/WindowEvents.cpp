/*
 * Translates SDL events into calls on InputInjector. Pump empties SDL's queue through Handle,
 * which converts positions from window points, origin at the top left, to drawable pixels, origin
 * at the bottom left. The fingers map lives across calls, so a touch keeps one small id from its
 * first event until it lifts.
 */
#include "engine/render/WindowEvents.h"

#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/render/SdlKeyNames.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

namespace Engine {

namespace {
// SDL's left, middle, right, back and forward buttons as the engine numbers them.
int EngineButton(Uint8 button) {
    // SDL numbers the middle button 2 and the right one 3; the engine has right as 1 and middle as
    // 2. Other buttons give -1, which Handle ignores.
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}
} // namespace

void WindowEvents::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

glm::vec2 WindowEvents::PixelsPerPoint() const {
    const glm::vec2 points(window.size());
    // A window without area gives a ratio of 1 instead of a division by zero.
    return points.x > 0 && points.y > 0 ? glm::vec2(window.drawableSize()) / points : glm::vec2(1.f);
}

glm::vec2 WindowEvents::ToScreen(float x, float y) const {
    const glm::vec2 scale = PixelsPerPoint();
    // For a 1440 x 900 point window with 2880 x 1800 pixels, point (100, 50) becomes (200, 1800 -
    // 100) = (200, 1700).
    return {x * scale.x, static_cast<float>(window.drawableSize().y) - y * scale.y};
}

int WindowEvents::FingerId(long long finger) {
    const auto found = fingers.find(finger);
    if (found != fingers.end()) return found->second;
    // The smallest id no finger on the screen holds, as touch screens number fingers.
    int id = 0;
    const auto taken = [&](int candidate) {
        for (const auto& entry : fingers)
            if (entry.second == candidate) return true;
        return false;
    };
    // With ids 0 and 1 held, lifting 0 frees it and the next finger gets 0, not 2. The search ends
    // because the map is finite.
    while (taken(id))
        ++id;
    fingers.emplace(finger, id);
    return id;
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT:
        // SDL sends this event for changes made by the program as well as by the user, so both
        // reach onResize.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && onResize) onResize();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat in SDL; the engine's keys are down until released.
        if (event.key.repeat) break;
        const std::string name = SdlKeyName(event.key.keysym.sym);
        // Keys for which SdlKeyName returns an empty name are dropped.
        if (name.empty()) break;
        event.type == SDL_KEYDOWN ? InputInjector::PressKey(name) : InputInjector::ReleaseKey(name);
        break;
    }
    case SDL_TEXTINPUT: InputInjector::TypeText(event.text.text); break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break; // touches arrive as touches
        // In relative mode the pointer has no useful position, so only the movement is passed on,
        // with y negated because SDL's y grows downwards.
        if (SDL_GetRelativeMouseMode())
            InputInjector::MovePointerBy(PixelsPerPoint() * glm::vec2(static_cast<float>(event.motion.xrel),
                                                                      -static_cast<float>(event.motion.yrel)));
        else
            InputInjector::SetPointer(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = EngineButton(event.button.button);
        if (button < 0) break;
        // The pointer moves first, so the press or release happens where the event says, even if
        // no motion event came before it.
        InputInjector::SetPointer(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        event.type == SDL_MOUSEBUTTONDOWN ? InputInjector::PressMouseButton(button)
                                          : InputInjector::ReleaseMouseButton(button);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports reversed amounts; negating them gives the same sign as a normal
        // wheel.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        InputInjector::Scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const glm::vec2 pixels(window.drawableSize());
        // SDL gives finger positions as fractions of the window from the top left: (0.25, 0.25) on
        // 800 x 600 pixels becomes (200, 450).
        const glm::vec2 at(event.tfinger.x * pixels.x, (1.f - event.tfinger.y) * pixels.y);
        const int id = FingerId(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            InputInjector::BeginTouch(id, at);
        } else if (event.type == SDL_FINGERMOTION) {
            InputInjector::MoveTouch(id, at);
        } else {
            // The last position is delivered before the touch ends, as the finger may have moved
            // since its last motion event.
            InputInjector::MoveTouch(id, at);
            InputInjector::EndTouch(id);
            // Erasing the entry frees the small id for the next finger.
            fingers.erase(event.tfinger.fingerId);
        }
        break;
    }
    default: break;
    }
}

} // namespace Engine
