/*
 * Publishes itself as the shared mainMenu that Menu::openMainMenu opens, and lets a click on the
 * invisible button close it.
 */
#include "ui/MainMenu.h"

#include "core/Globals.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "scenario/Scenario.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::MainMenu, Velmora::Menu, "Velmora.MainMenu") {
    type.Field("invisibleCloseButton", &MainMenu::invisibleCloseButton);
}

void MainMenu::Awake() {
    Menu::Awake();
    if (auto* button = invisibleCloseButton.Get())
        button->onClick.AddListener(*this, [this] { CloseIfScenarioReady(); });
}

void MainMenu::Start() {
    Menu::Start();
    mainMenu = this;
}

// With no scenario, or one that isn't ready, the click does nothing and the menu stays up.
void MainMenu::CloseIfScenarioReady() {
    const Scenario* running = Globals::scenario.Get();
    if (running && running->ready) close(true);
}

} // namespace Velmora
