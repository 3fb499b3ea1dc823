#pragma once

#include "engine/core/FramePhase.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/InputAxes.h"
#include "engine/input/InputFrame.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The input of one World (see WorldService): device changes queue up between frames and become the
// frame's state at the World's input step, so "this frame" flags last exactly one frame.
class InputState {
public:
    static constexpr FramePhase phase = FramePhase::Input;

    InputState(); // with the shipped input map
    void Step();

    // Device side.
    void Queue(DeviceEvent event) { pending.push_back(std::move(event)); }
    void MovePointerTo(Vector2 position);
    void MovePointerBy(Vector2 delta);
    void AddScroll(Vector2 delta) { pendingScroll += delta; }
    void AddText(std::string_view text) { pendingText += text; }
    void SetJoystickAxis(int axis, float value) { pendingJoystick[axis] = value; }

    // Frame side.
    const InputFrame& frame() const { return current; }
    const InputAxes& axes() const { return namedAxes; }
    void ResetAxes() { namedAxes.Reset(); }
    void SetMap(InputMap map) { namedAxes = InputAxes(std::move(map)); }

    // True the first time a faulty name is reported in this World, so each is logged once.
    bool FirstReportOf(std::string_view name) { return reportedNames.emplace(name).second; }

private:
    void BeginFrame();
    void ApplyDeviceEvents();
    void Apply(const DeviceEvent& event);
    Touch* FindTouch(int finger);

    std::vector<DeviceEvent> pending;
    Vector2 pendingPosition{0.f, 0.f};
    Vector2 pendingMotion{0.f, 0.f};
    Vector2 pendingScroll{0.f, 0.f};
    std::string pendingText;
    std::map<int, float> pendingJoystick;

    InputFrame current;
    InputAxes namedAxes;
    std::set<std::string, std::less<>> reportedNames;
};

} // namespace Engine
