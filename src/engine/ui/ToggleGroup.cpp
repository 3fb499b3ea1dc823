#include "engine/ui/ToggleGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::ToggleGroup, Engine::Behaviour, "Engine.ToggleGroup") {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::none_of(toggles.begin(), toggles.end(),
                     [&](const Ref<Toggle>& t) { return t.Get() == &toggle; }))
        toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (const auto& ref : toggles)
        if (Toggle* toggle = ref.Get(); toggle && toggle->isOn()) active.push_back(toggle);
    return active;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : ActiveToggles())
        if (other != &toggle) sendCallback ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool kept = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* toggle : ActiveToggles())
        sendCallback ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    allowSwitchOff = kept;
}

void ToggleGroup::Start() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& ref : toggles)
        if (Toggle* toggle = ref.Get(); toggle && toggle->isActiveAndEnabled()) {
            toggle->SetIsOn(true);
            return;
        }
}

} // namespace Engine
