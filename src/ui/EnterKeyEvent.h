#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/UIEvent.h"

namespace Velmora {

// Fires a form's action when "Submit" goes down while its element is selected.
class EnterKeyEvent : public Engine::Behaviour,
                      public Engine::ISelectHandler,
                      public Engine::IDeselectHandler {
public:
    bool canFire = false;
    Engine::UIEvent<> e;

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void Update() override;
};

} // namespace Velmora
