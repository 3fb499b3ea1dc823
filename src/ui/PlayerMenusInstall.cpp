// The menus' answers to what the player's avatar asks of them through PlayerMenus.

#include "core/PlayerMenus.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "ui/AccessibilitySettingsMenu.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/Menu.h"
#include "ui/TutorialMessage.h"
#include "world/InteractiveObject.h"

namespace Velmora {

namespace {
// Menu::player is set before the loop, so an OnInit that reads it finds the new avatar.
void AvatarStarted(Engine::GameObject& avatar) {
    Menu::player = &avatar;
    for (ControlSettingsMenu* controls : Engine::ObjectQueries::FindObjectsOfType<ControlSettingsMenu>(true))
        controls->OnInit();
}

// Only the first menu found runs its check. With no such menu, the static tutorialMode decides
// with the value it already has.
bool DecideTutorialMode() {
    const auto menus = Engine::ObjectQueries::FindObjectsOfType<AccessibilitySettingsMenu>(true);
    if (!menus.empty()) menus.front()->CheckTutorialMode();
    return AccessibilitySettingsMenu::tutorialMode > 0;
}

// Objects that have no TutorialMessage below them are skipped.
void ShowTutorialHints(bool on) {
    for (InteractiveObject* object : Engine::ObjectQueries::FindObjectsOfType<InteractiveObject>(true))
        if (auto* hint = object->GetComponentInChildren<TutorialMessage>(true)) on ? hint->TurnOn() : hint->TurnOff();
}

// Exists only for its initialiser, which hands the three functions over during static
// initialisation; nothing reads the value.
[[maybe_unused]] const bool installed = [] {
    PlayerMenus::Install({&AvatarStarted, &DecideTutorialMode, &ShowTutorialHints});
    return true;
}();
} // namespace

} // namespace Velmora
