/*
 * Watches the Tab key, has the event system move the selection, and then clicks the newly selected
 * control if it is a text field. Start must have found an event system, otherwise both Update and
 * DoSelection do nothing.
 */
#include "ui/TabBehaviour.h"

#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/InputField.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TabBehaviour, Engine::Behaviour, "Velmora.TabBehaviour") {
    type.Field("system", &TabBehaviour::system).Method("DoSelection", &TabBehaviour::DoSelection);
}

namespace {
Engine::StaticReset reset{[] { TabBehaviour::instance = nullptr; }};
} // namespace

void TabBehaviour::Start() {
    system = Engine::EventSystem::current();
    instance = this;
}

void TabBehaviour::Update() {
    // With nothing selected, Tab is ignored rather than picking a first control. GetKeyDown
    // reports the press once, so holding the key does not run through the form.
    if (system && system->currentSelectedGameObject() && Engine::Input::GetKeyDown("tab")) DoSelection();
}

void TabBehaviour::DoSelection() {
    if (!system) return;
    const bool backwards = Engine::Input::GetKey("left shift") || Engine::Input::GetKey("right shift");
    Engine::GameObject* target = system->SelectNext(backwards);
    // Other controls are only selected, because a click would set off a button.
    if (!target || !target->GetComponent<Engine::InputField>()) return;
    // A click is what starts editing in a text field.
    Engine::PointerEventData click(system.Get());
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        target, [&](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(click); });
}

} // namespace Velmora
