#include "engine/ui/Toggle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Toggle, Engine::Selectable, "Engine.Toggle") {
    type.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group.Get(), false);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* joined = registeredGroup.Get()) joined->UnregisterToggle(*this);
    registeredGroup = nullptr;
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    JoinGroup(newGroup, true);
}

void Toggle::JoinGroup(ToggleGroup* newGroup, bool notify) {
    if (ToggleGroup* old = registeredGroup.Get(); old && old != newGroup) old->UnregisterToggle(*this);
    group = Ref<ToggleGroup>(newGroup);
    registeredGroup = nullptr;
    if (!newGroup || !isActiveAndEnabled()) return;
    newGroup->RegisterToggle(*this);
    registeredGroup = group;
    // Joining while on turns the group's other toggles off.
    if (on) newGroup->NotifyToggleOn(*this, notify);
}

void Toggle::Set(bool value, bool notify) {
    if (value == on) return;
    ToggleGroup* joined = registeredGroup.Get();
    const bool grouped = joined && joined->isActiveAndEnabled() && isActiveAndEnabled();
    // The one toggle on in a group that needs one stays on: nothing changes, so nothing is told.
    if (grouped && !value && !joined->allowSwitchOff) {
        bool othersOn = false;
        for (Toggle* other : joined->ActiveToggles())
            othersOn = othersOn || other != this;
        if (!othersOn) return;
    }
    on = value;
    if (grouped && on) joined->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(on);
}

void Toggle::Flip() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

} // namespace Engine
