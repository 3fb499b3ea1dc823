#include "ui/HUD.h"

#include "core/SessionActions.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::HUD, Velmora::Menu, "Velmora.HUD") {}

void HUD::Awake() {
    ignoreInCount = true;
    Menu::Awake();
}

void HUD::open(bool playSound) {
    (void)playSound; // the sound-effect manager plays "MenuOpen" once it exists
    if (!openable) return;
    isOpen = true;
    if (canvasUI) canvasUI->SetActive(true);
    SessionActions::Log("opened HUD", FullClassName());
}

void HUD::close(bool playSound, bool) {
    (void)playSound; // the sound-effect manager plays "MenuClose" once it exists
    isOpen = false;
    if (canvasUI) canvasUI->SetActive(false);
}

} // namespace Velmora
