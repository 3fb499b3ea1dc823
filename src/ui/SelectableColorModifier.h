#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Selectable.h"
#include "ui/ReflectionValueGrabber.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

// Radio-button highlight: of the buttons under one parent bound to the same value, the one whose
// desired value equals the bound value shows `colorBlock` and its own objects; the others show
// their own colours. Selecting a button clicks it, which changes the bound value through the
// button's own binding. Text values of registered instance fields compare with `desiredString`.
class SelectableColorModifier : public ReflectionValueGrabber,
                                public Engine::ISelectHandler,
                                public Engine::IDeselectHandler {
public:
    Engine::Ref<Engine::Selectable> element;
    std::int32_t desiredValue = 0;
    std::string desiredString;
    bool desiredBool = false;
    Engine::ColorBlock colorBlock;
    // The element's own colours, taken when it wakes.
    Engine::ColorBlock defaultColorBlock;
    bool initialised = false;
    std::vector<Engine::Ref<Engine::GameObject>> onSelectedObjectsEnabled;

    void Awake() override;
    void OnEnable() override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;

    // Reads the bound value and shows whether this is the chosen button.
    void UpdateStatus();
    void SetSelected();
    void SetUnselected();

private:
    Engine::Routine UpdateStatusAtEndOfFrame();
    bool MatchesBoundValue(const Engine::FieldValue& value) const;
};

} // namespace Velmora
