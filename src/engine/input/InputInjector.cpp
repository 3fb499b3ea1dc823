/*
 * Passes simulated device changes to the current World's InputState. Key, mouse button and touch
 * changes become DeviceEvents in its queue, while pointer, scroll, text and joystick changes go
 * through separate calls on the same object. Key names and button numbers are checked before
 * queuing, so a bad one is logged and dropped.
 */
#include "engine/input/InputInjector.h"

#include "engine/core/Log.h"
#include "engine/core/WorldService.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyNames.h"

#include <string>

namespace Engine {

namespace {
using Kind = DeviceEvent::Kind;

InputState& State() {
    return WorldService<InputState>::Current();
}

void QueueKey(Kind kind, std::string_view key, std::string_view caller) {
    if (!KeyNames::IsKnown(key)) {
        Log::Error("InputInjector::" + std::string(caller) + "::There is no key named \"" + std::string(key) +
                   "\".");
        return;
    }
    // The braces fill DeviceEvent by position: kind, key, finger, position. Reordering its fields
    // would break these calls. Finger and position mean nothing for a key event.
    State().Queue({kind, std::string(key), 0, {}});
}

// A mouse button travels as an ordinary key event under its KeyNames name, which is the same name
// Input looks up when it is asked about that button.
void QueueMouseButton(Kind kind, int button, std::string_view caller) {
    if (button < 0 || button >= KeyNames::mouseButtonCount) {
        Log::Error("InputInjector::" + std::string(caller) + "::There is no mouse button " +
                   std::to_string(button) + ".");
        return;
    }
    State().Queue({kind, KeyNames::MouseButton(button), 0, {}});
}
} // namespace

void InputInjector::PressKey(std::string_view key) {
    QueueKey(Kind::KeyDown, key, "PressKey");
}
void InputInjector::ReleaseKey(std::string_view key) {
    QueueKey(Kind::KeyUp, key, "ReleaseKey");
}
void InputInjector::PressMouseButton(int button) {
    QueueMouseButton(Kind::KeyDown, button, "PressMouseButton");
}
void InputInjector::ReleaseMouseButton(int button) {
    QueueMouseButton(Kind::KeyUp, button, "ReleaseMouseButton");
}
void InputInjector::SetPointer(Vector2 position) {
    State().MovePointerTo(position);
}
void InputInjector::MovePointerBy(Vector2 delta) {
    State().MovePointerBy(delta);
}
void InputInjector::Scroll(Vector2 delta) {
    State().AddScroll(delta);
}
void InputInjector::TypeText(std::string_view utf8) {
    State().AddText(utf8);
}
void InputInjector::SetJoystickAxis(int axis, float value) {
    State().SetJoystickAxis(axis, value);
}

// The id must stay the same from begin to end or cancel, as it is what the later events carry to
// tell one finger from another.
void InputInjector::BeginTouch(int fingerId, Vector2 position) {
    State().Queue({Kind::TouchBegan, {}, fingerId, position});
}
void InputInjector::MoveTouch(int fingerId, Vector2 position) {
    State().Queue({Kind::TouchMoved, {}, fingerId, position});
}
// The event's position is just the zero default, not the place where the finger lifted; the same
// holds for a cancel.
void InputInjector::EndTouch(int fingerId) {
    State().Queue({Kind::TouchEnded, {}, fingerId, {}});
}
void InputInjector::CancelTouch(int fingerId) {
    State().Queue({Kind::TouchCanceled, {}, fingerId, {}});
}

} // namespace Engine
