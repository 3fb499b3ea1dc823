/*
 * Colours a selectable element according to whether a bound value equals this object's desired
 * value. Enabling, selecting and deselecting lead to UpdateStatus, which reads the value through
 * the base class and applies the selected or unselected look. A match also resets the modifiers on
 * sibling objects, so they need not read the value themselves. The original colours are taken in
 * Awake and must be there before an unselected look is applied.
 */
#include "ui/SelectableColorModifier.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SelectableColorModifier, Velmora::ReflectionValueGrabber,
                     "Velmora.SelectableColorModifier") {
    type.Field("element", &SelectableColorModifier::element)
        .Field("desiredValue", &SelectableColorModifier::desiredValue)
        .Field("desiredString", &SelectableColorModifier::desiredString)
        .Field("desiredBool", &SelectableColorModifier::desiredBool)
        .Field("colorBlock", &SelectableColorModifier::colorBlock)
        .Field("onSelectedObjectsEnabled", &SelectableColorModifier::onSelectedObjectsEnabled);
}

using Engine::Log;

void SelectableColorModifier::Awake() {
    if (!element) {
        Log::Error(gameObject().name + "::SelectableColorModifier::Awake::No element to recolour.");
        return;
    }
    defaultColorBlock = element->colors;
}

void SelectableColorModifier::OnEnable() {
    // A zero multiplier is only reported; the update still goes ahead.
    if (defaultColorBlock.colorMultiplier == 0.f)
        Log::Warning(gameObject().name + "::SelectableColorModifier::OnEnable::There was an issue with the "
                                         "colours: their multiplier is 0.");
    StartCoroutine(UpdateStatusAtEndOfFrame());
}

Engine::Routine SelectableColorModifier::UpdateStatusAtEndOfFrame() {
    // Waiting until the end of the frame lets siblings activated in the same frame run Awake
    // first. Otherwise SetSelected could give them a default colour block they have not yet
    // filled.
    co_await Engine::EndOfFrame();
    UpdateStatus();
}

void SelectableColorModifier::OnSelect(Engine::BaseEventData& eventData) {
    // The click comes before UpdateStatus because it is what changes the bound value; in the other
    // order the old choice would be compared.
    if (auto* button = dynamic_cast<Engine::Button*>(element.Get()))
        button->onClick.Invoke();
    else
        Log::Error(gameObject().name + "::SelectableColorModifier::OnSelect::No button to click.");
    UpdateStatus();
    // The element leaves its own selected look; this modifier shows the choice instead.
    if (Engine::Selectable* selectable = element.Get()) selectable->OnDeselect(eventData);
}

void SelectableColorModifier::OnDeselect(Engine::BaseEventData&) {
    // Losing the selection does not undo the choice, so the look is worked out again from the
    // bound value.
    UpdateStatus();
}

bool SelectableColorModifier::MatchesBoundValue(const Engine::FieldValue& value) const {
    // The type held by the value picks the field to compare: a bool uses desiredBool, a 32-bit
    // integer desiredValue and a string desiredString. A value of another type never matches.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag == desiredBool;
    if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) return *number == desiredValue;
    if (const std::string* text = std::get_if<std::string>(&value)) return *text == desiredString;
    return false;
}

void SelectableColorModifier::UpdateStatus() {
    const std::optional<Engine::FieldValue> value = SearchMembers();
    // With no value to read, the look stays as it is and initialised is untouched, so a later
    // update can still count as the first.
    if (!value) return;
    if (MatchesBoundValue(*value)) {
        SetSelected();
        // Set first: selecting the element in the event system comes back here through OnSelect.
        const bool firstUpdate = !initialised;
        initialised = true;
        if (firstUpdate && element)
            if (Engine::EventSystem* events = Engine::EventSystem::current())
                events->SetSelectedGameObject(&element->gameObject());
    } else {
        SetUnselected();
    }
    // A first update without a match counts too, so a button that matches later is highlighted
    // without being made the event system's selection.
    initialised = true;
}

void SelectableColorModifier::SetSelected() {
    if (Engine::Selectable* selectable = element.Get()) selectable->colors = colorBlock;
    if (Engine::GameObject* parent = gameObject().parent())
        for (const auto& child : parent->childObjects()) {
            // Skipping this object keeps its own highlight from being undone by the loop.
            if (child.get() == &gameObject()) continue;
            if (auto* other = child->GetComponent<SelectableColorModifier>()) other->SetUnselected();
        }
    // This runs after the siblings have hidden their objects, so an object listed by two buttons
    // ends up visible.
    for (const auto& shown : onSelectedObjectsEnabled)
        if (shown) shown->SetActive(true);
}

void SelectableColorModifier::SetUnselected() {
    if (Engine::Selectable* selectable = element.Get()) selectable->colors = defaultColorBlock;
    for (const auto& hidden : onSelectedObjectsEnabled)
        if (hidden) hidden->SetActive(false);
}

} // namespace Velmora
