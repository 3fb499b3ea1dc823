/*
 * Answers input queries from the frame held by the current World's InputState, which is looked up
 * again on each call, so a change of World changes the answers. Key queries test a name against
 * the held, down or up set of that frame. Button queries first check the name against the input
 * map, then ask the axes object whether one of the button's keys is in the same kind of set. A bad
 * name, button number or touch index is logged and gives a neutral value instead of failing.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/WorldService.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyNames.h"

namespace Engine {

namespace {
InputState& State() {
    return WorldService<InputState>::Current();
}

// The Down, Up and held variants differ only in the set they pass. The name is checked first
// because a set lookup alone would return false for a misspelt key and hide the mistake;
// FirstReportOf keeps a query repeated each frame from filling the log.
bool KeyIn(const InputFrame::KeySet& keys, std::string_view key, std::string_view caller) {
    if (!KeyNames::IsKnown(key)) {
        if (State().FirstReportOf(key))
            Log::Error("Input::" + std::string(caller) + "::There is no key named \"" + std::string(key) +
                       "\".");
        return false;
    }
    return keys.contains(key);
}

// False (logged once) when the input map has no button or axis of that name.
bool Mapped(std::string_view name, std::string_view caller) {
    InputState& state = State();
    if (state.axes().Has(name)) return true;
    if (state.FirstReportOf(name))
        Log::Error("Input::" + std::string(caller) + "::The input map has no button or axis named \"" +
                   std::string(name) + "\".");
    return false;
}

// Only positive keys count, as AnyKeyIn ignores negative ones. A name mapped purely to a mouse or
// joystick source passes Mapped without an error, yet reads false here when its entry lists no
// keys.
bool ButtonIn(const InputFrame::KeySet& keys, std::string_view button, std::string_view caller) {
    return Mapped(button, caller) && State().axes().AnyKeyIn(button, keys);
}

// Mouse buttons share the key sets, stored under the names KeyNames gives them. Unlike an unknown
// name, an out-of-range number is logged on each call.
bool MouseButtonIn(const InputFrame::KeySet& keys, int button, std::string_view caller) {
    if (button < 0 || button >= KeyNames::mouseButtonCount) {
        Log::Error("Input::" + std::string(caller) + "::There is no mouse button " + std::to_string(button) +
                   ".");
        return false;
    }
    return keys.contains(KeyNames::MouseButton(button));
}
} // namespace

bool Input::GetKey(std::string_view key) {
    return KeyIn(State().frame().held, key, "GetKey");
}
bool Input::GetKeyDown(std::string_view key) {
    return KeyIn(State().frame().down, key, "GetKeyDown");
}
bool Input::GetKeyUp(std::string_view key) {
    return KeyIn(State().frame().up, key, "GetKeyUp");
}

bool Input::GetButton(std::string_view button) {
    return ButtonIn(State().frame().held, button, "GetButton");
}
bool Input::GetButtonDown(std::string_view button) {
    return ButtonIn(State().frame().down, button, "GetButtonDown");
}
bool Input::GetButtonUp(std::string_view button) {
    return ButtonIn(State().frame().up, button, "GetButtonUp");
}

float Input::GetAxis(std::string_view axis) {
    return Mapped(axis, "GetAxis") ? State().axes().Value(axis) : 0.f;
}
float Input::GetAxisRaw(std::string_view axis) {
    return Mapped(axis, "GetAxisRaw") ? State().axes().Raw(axis) : 0.f;
}

void Input::ResetInputAxes() {
    State().ResetAxes();
}

Vector3 Input::mousePosition() {
    const Vector2 position = State().frame().mousePosition;
    return {position.x, position.y, 0.f};
}
Vector2 Input::mouseScrollDelta() {
    return State().frame().scrollDelta;
}

bool Input::GetMouseButton(int button) {
    return MouseButtonIn(State().frame().held, button, "GetMouseButton");
}
bool Input::GetMouseButtonDown(int button) {
    return MouseButtonIn(State().frame().down, button, "GetMouseButtonDown");
}
bool Input::GetMouseButtonUp(int button) {
    return MouseButtonIn(State().frame().up, button, "GetMouseButtonUp");
}

int Input::touchCount() {
    return static_cast<int>(State().frame().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().frame().touches;
    // The index is a position in this frame's list, not a finger id. With two touches, 0 and 1 are
    // valid, while 2 and -1 log and return a default Touch. The negative test must come before the
    // cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input::GetTouch::Index " + std::to_string(index) + " is out of range; there are " +
                   std::to_string(touches.size()) + " touches.");
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::anyKey() {
    return !State().frame().held.empty();
}
bool Input::anyKeyDown() {
    return !State().frame().down.empty();
}
// Returns a reference, not a copy, so a caller that needs the text in a later frame must copy it.
const std::string& Input::inputString() {
    return State().frame().text;
}

void Input::SetMap(InputMap map) {
    State().SetMap(std::move(map));
}

} // namespace Engine
