#include "ui/EnterKeyEvent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::EnterKeyEvent, Engine::Behaviour, "Velmora.EnterKeyEvent") {
    type.Field("canFire", &EnterKeyEvent::canFire).Field("e", &EnterKeyEvent::e);
}

void EnterKeyEvent::OnSelect(Engine::BaseEventData&) {
    canFire = true;
}

void EnterKeyEvent::OnDeselect(Engine::BaseEventData&) {
    canFire = false;
}

void EnterKeyEvent::Update() {
    if (canFire && Engine::Input::GetButtonDown("Submit")) e.Invoke();
}

} // namespace Velmora
