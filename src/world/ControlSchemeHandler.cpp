/*
 * Reads the current press and raises the static flags that describe it. Update clears the flags
 * and listens for a press while `waiting` is off; a press then starts one of two routines, which
 * keep `waiting` on until they have finished with it.
 */
#include "world/ControlSchemeHandler.h"

#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <optional>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ControlSchemeHandler, Engine::Behaviour, "Velmora.ControlSchemeHandler") {
    type.Field("gestureWait", &ControlSchemeHandler::gestureWait)
        .Field("swipeFudgeFactor", &ControlSchemeHandler::swipeFudgeFactor);
}

namespace {
// How long a press on the user interface keeps new presses from being read.
constexpr float UiPressWait = 0.2f;

void ClearFlags() {
    ControlSchemeHandler::uiTapped = ControlSchemeHandler::isTapping = ControlSchemeHandler::isSwiping =
        ControlSchemeHandler::unsure = ControlSchemeHandler::isHeld = false;
}

[[maybe_unused]] Engine::StaticReset reset{[] {
    ClearFlags();
    ControlSchemeHandler::startedTouchPosition = {0.f, 0.f};
}};

// Where the press is now; a finger wins over the mouse. None once the press has ended.
std::optional<Engine::Vector2> PressPoint() {
    if (Engine::Input::touchCount() > 0) return Engine::Input::GetTouch(0).position;
    if (Engine::Input::GetButton("Interact")) {
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        return Engine::Vector2{mouse.x, mouse.y};
    }
    return std::nullopt;
}
} // namespace

void ControlSchemeHandler::OnEnable() {
    waiting = false;
}

void ControlSchemeHandler::Update() {
    if (waiting) return;
    // A finished gesture's flags last until this next idle update, so readers have about one frame
    // to see a tap.
    ClearFlags();
    Listen();
}

void ControlSchemeHandler::Listen() {
    const std::optional<Engine::Vector2> press = PressPoint();
    if (!press) return;
    startedTouchPosition = *press;
    unsure = true;
    if (CheckUI()) {
        uiTapped = true;
        StartCoroutine(WaitToListen());
    } else {
        StartCoroutine(CheckGesture());
    }
}

bool ControlSchemeHandler::CheckUI() const {
    // Without an event system a press counts as being off the user interface and is classified as
    // a gesture.
    const Engine::EventSystem* events = Engine::EventSystem::current();
    return events && !events->RaycastAll(startedTouchPosition).empty();
}

Engine::Routine ControlSchemeHandler::WaitToListen() {
    waiting = true;
    isTapping = false;
    isSwiping = false;
    co_await Engine::WaitForSeconds(UiPressWait);
    waiting = false;
}

// With the default 0.1 seconds, a press let go after 0.25 is seen still at 0.1 and 0.2, which sets
// `isHeld`, and found gone at 0.3, which sets `isTapping` as well. One let go before the first
// sample is a tap without a hold.
Engine::Routine ControlSchemeHandler::CheckGesture() {
    waiting = true;
    const auto fudge = static_cast<float>(swipeFudgeFactor);
    for (;;) {
        co_await Engine::WaitForSeconds(gestureWait);
        const std::optional<Engine::Vector2> press = PressPoint();
        if (!press) break;
        // Measured from where the press began, not from the last sample: 10 pixels is still, 11 is
        // a swipe. Once set, `isSwiping` stays for the rest of the press, even if the finger
        // returns.
        if (std::abs(press->x - startedTouchPosition.x) > fudge || std::abs(press->y - startedTouchPosition.y) > fudge) {
            isSwiping = true;
            unsure = false;
        } else {
            isHeld = true;
        }
    }
    if (!isSwiping) {
        isTapping = true;
        unsure = false;
    }
    waiting = false;
}

} // namespace Velmora
