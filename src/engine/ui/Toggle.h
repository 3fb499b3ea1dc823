#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off control. `graphic` (the check mark) is shown while it is on. In a group, turning one
// on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;
    // Set from scene data, or through SetGroup at run time.
    Ref<ToggleGroup> group;
    // Fired with the new state, only when the state really changes through SetIsOn.
    UIEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinGroup(ToggleGroup* newGroup, bool notify);
    void Set(bool value, bool notify);
    void ShowGraphic();
    void Flip();

    bool on = false;
    Ref<ToggleGroup> registeredGroup;
};

} // namespace Engine
