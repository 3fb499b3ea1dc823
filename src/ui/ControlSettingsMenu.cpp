/*
 * Holds the control settings in static fields, loads and saves them as preferences and passes the
 * mouse settings on to DisableableMouseLook. There each axis carries two settings in one number:
 * its size is the sensitivity and its sign the inversion. Loading therefore applies the
 * sensitivity first and the inversions after it. The same menu serves as a step of the first-time
 * setup, for which FirstTimeUser rebinds the save button and ContinueToProfileStep gives it back
 * its ordinary action.
 */
#include "ui/ControlSettingsMenu.h"

#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticFields.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "online/Preference.h"
#include "ui/AccessibilitySettingsMenu.h"
#include "ui/PlayerProfileSettingsMenu.h"
#include "world/DisableableMouseLook.h"

#include <cmath>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ControlSettingsMenu, Velmora::SettingsMenu, "Velmora.ControlSettingsMenu") {
    type.Field("saveButton", &ControlSettingsMenu::saveButton)
        .Method("SetSensitivity", &ControlSettingsMenu::SetSensitivity)
        .Method("SetInvertY", &ControlSettingsMenu::SetInvertY)
        .Method("SetInvertX", &ControlSettingsMenu::SetInvertX)
        .Method("SetHeadBob", &ControlSettingsMenu::SetHeadBob)
        .Method("ChooseBasic", &ControlSettingsMenu::ChooseBasic)
        .Method("ChooseGamer", &ControlSettingsMenu::ChooseGamer);
    Engine::StaticFields::Add<ControlSettingsMenu>("invertMouseY", &ControlSettingsMenu::invertMouseY);
    Engine::StaticFields::Add<ControlSettingsMenu>("invertMouseX", &ControlSettingsMenu::invertMouseX);
    Engine::StaticFields::Add<ControlSettingsMenu>("mouseSensitivity",
                                                   &ControlSettingsMenu::mouseSensitivity);
    Engine::StaticFields::Add<ControlSettingsMenu>("headBob", &ControlSettingsMenu::headBob);
    Engine::StaticFields::Add<ControlSettingsMenu>("gamerControls", &ControlSettingsMenu::gamerControls);
}

namespace {

Engine::StaticReset reset{[] {
    ControlSettingsMenu::invertMouseY = false;
    ControlSettingsMenu::invertMouseX = false;
    ControlSettingsMenu::mouseSensitivity = 1.f;
    // Writes through to UserSettings::headBob, because `headBob` is a reference to it.
    ControlSettingsMenu::headBob = true;
    ControlSettingsMenu::instance = nullptr;
}};

} // namespace

void ControlSettingsMenu::Awake() {
    SettingsMenu::Awake();
    instance = this;
    if (!saveButton)
        Engine::Log::Error(
            "ControlSettingsMenu::Awake::saveButton is not set. First time welcome will not work properly!");
}

void ControlSettingsMenu::OnInit() {
    LoadPreferences();
}

void ControlSettingsMenu::LoadPreferences() {
    ReadPreference(Preference::PrefMouseSensitivity, mouseSensitivity);
    // Makes both axes positive. A sensitivity of 2 gives 2 and 2 here, and a stored inversion of Y
    // then turns the Y axis into -2.
    SetSensitivity(mouseSensitivity);

    // Without a stored choice an axis keeps its inversion, which the new sensitivity has just lost.
    bool inverted = invertMouseY;
    ReadPreference(Preference::PrefInvertMouseY, inverted);
    InvertMouseY(inverted);
    inverted = invertMouseX;
    ReadPreference(Preference::PrefInvertMouseX, inverted);
    InvertMouseX(inverted);

    // A stored scheme is read and then replaced by the basic one.
    bool storedGamer = false;
    const bool schemeStored = ReadPreference(Preference::PrefGamerControls, storedGamer);
    // Set outside the condition, so the scheme is basic without a stored choice too. ChooseBasic
    // also logs the choice and shows the bug button, and that happens here only when a scheme was
    // stored.
    gamerControls = false;
    if (schemeStored) ChooseBasic();

    // `gamerControls` is false by now, so head bob is off when no value is stored for it.
    if (!ReadPreference(Preference::PrefHeadBob, headBob)) headBob = gamerControls;
}

void ControlSettingsMenu::Save() {
    SavePreference(Preference::PrefInvertMouseY, invertMouseY);
    SavePreference(Preference::PrefInvertMouseX, invertMouseX);
    SavePreference(Preference::PrefMouseSensitivity, mouseSensitivity);
    SavePreference(Preference::PrefHeadBob, headBob);
    SavePreference(Preference::PrefGamerControls, gamerControls);
}

void ControlSettingsMenu::ChooseBasic() {
    SessionActions::Log("chose control scheme", "basic");
    gamerControls = false;
    // The accessibility menu is looked for on this same object and may be absent.
    if (auto* accessibility = GetComponent<AccessibilitySettingsMenu>())
        accessibility->SetDisplayBugButton(true);
}

void ControlSettingsMenu::ChooseGamer() {
    ChooseBasic();
}

void ControlSettingsMenu::SetSensitivityStatic(float sens) {
    mouseSensitivity = sens;
    // The sign is dropped, so a negative `sens` cannot invert an axis; `mouseSensitivity` itself
    // keeps the value as given.
    DisableableMouseLook::sensitivityX = DisableableMouseLook::sensitivityY = std::fabs(sens);
}

void ControlSettingsMenu::InvertMouseY(bool flag) {
    invertMouseY = flag;
    // Taking the absolute value first makes the call repeatable: passing true twice leaves 2 at -2
    // and does not flip it back.
    DisableableMouseLook::sensitivityY = std::fabs(DisableableMouseLook::sensitivityY) * (flag ? -1.f : 1.f);
}

void ControlSettingsMenu::InvertMouseX(bool flag) {
    invertMouseX = flag;
    DisableableMouseLook::sensitivityX = std::fabs(DisableableMouseLook::sensitivityX) * (flag ? -1.f : 1.f);
}

void ControlSettingsMenu::SetHeadBob(bool flag) {
    headBob = flag;
}

void ControlSettingsMenu::FirstTimeUser() {
    ControlSettingsMenu* menu = instance.Get();
    if (!menu) {
        Engine::Log::Error("ControlSettingsMenu::FirstTimeUser::There is no control settings menu; going on "
                           "to the profile step.");
        PlayerProfileSettingsMenu::FirstTimeUser();
        return;
    }
    // Opened directly, not from another menu: going back from this step must not reopen a menu
    // that opened it before.
    menu->lastMenu = nullptr;
    menu->open(true);
    Engine::Button* save = menu->saveButton.Get();
    if (!save) return;
    const Engine::Ref<ControlSettingsMenu> self(menu);
    // Cleared before adding, so calling FirstTimeUser again does not stack a second listener that
    // would start the profile step twice.
    save->onClick.RemoveAllListeners();
    save->onClick.AddListener([self] {
        // The Ref is tested at the click, so a press after the menu is gone does nothing.
        if (ControlSettingsMenu* pressed = self.Get()) pressed->ContinueToProfileStep();
    });
}

void ControlSettingsMenu::ContinueToProfileStep() {
    const Engine::Ref<ControlSettingsMenu> self(this);
    // Gives the button its ordinary action of going back again, so only one press leads on to the
    // profile step.
    if (Engine::Button* save = saveButton.Get()) {
        save->onClick.RemoveAllListeners();
        save->onClick.AddListener([self] {
            if (ControlSettingsMenu* pressed = self.Get()) pressed->openLastMenu();
        });
    }
    // Closed before the profile menu opens, so that the profile menu stays the current one.
    close(true, false);
    PlayerProfileSettingsMenu::FirstTimeUser();
}

} // namespace Velmora
