/*
 * Polls the input devices once per frame and passes the results to the EventSystem on the same
 * object: pointer first, then wheel, then buttons and moves. Without an active, enabled event
 * system it does nothing.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::StandaloneInputModule, Engine::Behaviour, "Engine.StandaloneInputModule") {
    type.Field("horizontalAxis", &StandaloneInputModule::horizontalAxis)
        .Field("verticalAxis", &StandaloneInputModule::verticalAxis)
        .Field("submitButton", &StandaloneInputModule::submitButton)
        .Field("cancelButton", &StandaloneInputModule::cancelButton);
}

void StandaloneInputModule::Update() {
    EventSystem* system = GetComponent<EventSystem>();
    if (!system || !system->isActiveAndEnabled()) return;
    const Vector3 mouse = Input::mousePosition();
    // Sent every frame, even with no button down, so the event system can follow hovering and
    // releases.
    system->ProcessPointer({mouse.x, mouse.y}, Input::GetMouseButton(0));
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0.f || wheel.y != 0.f) system->ProcessScroll(wheel);
    if (!system->sendNavigationEvents) return;

    if (Input::GetButtonDown(submitButton)) system->Submit();
    if (Input::GetButtonDown(cancelButton)) system->Cancel();
    const float x = Input::GetAxisRaw(horizontalAxis);
    const float y = Input::GetAxisRaw(verticalAxis);
    // Both axes must be back at exactly zero before another move goes out; swinging from right to
    // up without passing through rest sends nothing.
    if (x == 0.f && y == 0.f) {
        moveHeld = false;
        return;
    }
    if (moveHeld) return;
    moveHeld = true;
    // The stronger axis wins and a tie goes vertical: (1, 1) moves up. `y` cannot be zero in the
    // else branch, as both being zero has already returned.
    if (std::abs(x) > std::abs(y))
        system->Move(x > 0.f ? MoveDirection::Right : MoveDirection::Left);
    else
        system->Move(y > 0.f ? MoveDirection::Up : MoveDirection::Down);
}

} // namespace Engine
