#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

namespace Engine {
class Button;
}

namespace Velmora {

// The hub the learner returns to; lists the edition's menus.
class MainMenu : public Menu {
public:
    // Covers the screen behind the menu; a click closes the menu once a scenario is ready.
    Engine::Ref<Engine::Button> invisibleCloseButton;

    void Awake() override;
    void Start() override;

private:
    void CloseIfScenarioReady();
};

} // namespace Velmora
