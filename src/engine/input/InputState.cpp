/*
 * Collects device changes between frames and turns them into one consistent frame state on each
 * call to Step. The setters fill the pending fields. Step clears the last frame's flags, applies
 * the queued events to current, takes over the pending pointer, scroll, text and joystick values,
 * and advances the named axes last, because they read the finished frame. An event that would mask
 * an earlier one on the same key or finger stays queued for a later Step.
 */
#include "engine/input/InputState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {
using Kind = DeviceEvent::Kind;

std::string DeferralKey(const DeviceEvent& event) {
    return event.IsTouch() ? "touch " + std::to_string(event.finger) : event.key;
}

// Whether `next` would hide a change already made to the same key or finger this frame; such an
// event waits for the next frame, so that a press and release between two frames still shows as a
// press in one frame and a release in the next, and a touch that begins is seen as Began.
bool HidesEarlierChange(Kind earlier, Kind next) {
    // A repeated KeyDown may join the first, but an up after a down must wait, and so must a down
    // after an up.
    if (next == Kind::KeyDown || next == Kind::KeyUp) return earlier != next;
    // Moves add up within a frame and an end may follow them, but nothing may follow a Began,
    // Ended or Canceled of the same finger until the next frame.
    if (earlier != Kind::TouchMoved) return true;
    return next == Kind::TouchBegan;
}
} // namespace

InputState::InputState() : namedAxes(InputMap::LoadShipped()) {}

void InputState::MovePointerTo(Vector2 position) {
    pendingMotion += position - pendingPosition;
    pendingPosition = position;
}

void InputState::MovePointerBy(Vector2 delta) {
    pendingMotion += delta;
    pendingPosition += delta;
}

void InputState::Step() {
    BeginFrame();
    ApplyDeviceEvents();
    current.mousePosition = pendingPosition;
    current.mouseDelta = pendingMotion;
    current.scrollDelta = pendingScroll;
    current.text = std::move(pendingText);
    // Copied and kept, since an axis holds its value until another is set; motion, scroll and text
    // belong to one frame and are cleared.
    current.joystickAxes = pendingJoystick;
    pendingMotion = pendingScroll = Vector2(0.f, 0.f);
    pendingText.clear();
    namedAxes.Advance(current, Time::unscaledDeltaTime());
}

void InputState::BeginFrame() {
    current.down.clear();
    current.up.clear();
    // Ended and canceled touches stayed for one whole frame so that readers could see them; they
    // leave here.
    std::erase_if(current.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : current.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.f, 0.f);
    }
}

void InputState::ApplyDeviceEvents() {
    std::vector<DeviceEvent> later;
    std::map<std::string, Kind> changed;
    std::set<std::string> waiting;
    for (DeviceEvent& event : pending) {
        const std::string key = DeferralKey(event);
        const auto earlier = changed.find(key);
        // Once one event waits, later ones for that key wait too, which keeps their order. Down,
        // up, down of "a" queued together therefore shows as down in the first frame, up in the
        // second and down in the third.
        if (waiting.contains(key) ||
            (earlier != changed.end() && HidesEarlierChange(earlier->second, event.kind))) {
            waiting.insert(key);
            later.push_back(std::move(event));
            continue;
        }
        Apply(event);
        changed[key] = event.kind;
    }
    pending = std::move(later);
}

void InputState::Apply(const DeviceEvent& event) {
    switch (event.kind) {
    case Kind::KeyDown:
        if (current.held.insert(event.key).second) current.down.insert(event.key);
        return;
    case Kind::KeyUp:
        if (current.held.erase(event.key) > 0) current.up.insert(event.key);
        return;
    case Kind::TouchBegan:
        if (FindTouch(event.finger)) {
            Log::Warning("Input::Touch::Finger " + std::to_string(event.finger) +
                         " is already down; ignored.");
            return;
        }
        current.touches.push_back({event.finger, event.position, Vector2(0.f, 0.f), TouchPhase::Began});
        return;
    case Kind::TouchMoved:
    case Kind::TouchEnded:
    case Kind::TouchCanceled:
        break;
    }
    Touch* touch = FindTouch(event.finger);
    if (!touch) {
        Log::Warning("Input::Touch::Finger " + std::to_string(event.finger) + " is not down; ignored.");
        return;
    }
    if (event.kind == Kind::TouchMoved) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    } else {
        touch->phase = event.kind == Kind::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
    }
}

// The pointer leads into current.touches and is valid only until a touch is added or removed.
Touch* InputState::FindTouch(int finger) {
    auto found = std::find_if(current.touches.begin(), current.touches.end(),
                              [finger](const Touch& touch) { return touch.fingerId == finger; });
    return found == current.touches.end() ? nullptr : &*found;
}

} // namespace Engine
