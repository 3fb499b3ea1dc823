#pragma once

#include "core/UserSettings.h"
#include "engine/core/Ref.h"
#include "ui/SettingsMenu.h"

namespace Engine {
class Button;
}

namespace Velmora {

// Mouse look, head bob and the control scheme. The scheme is always the basic one here: a stored
// choice is read and replaced by it; only the web-page bridge turns the gamer scheme on, directly.
// The menu is also the control step of the first-time setup.
class ControlSettingsMenu : public SettingsMenu {
public:
    inline static bool invertMouseY = false;
    inline static bool invertMouseX = false;
    inline static float mouseSensitivity = 1.f;
    // Camera head bob while walking; true until the settings load.
    inline static bool& headBob = UserSettings::headBob;
    // The settings record's scheme, read all over the program; true until the settings first load.
    inline static bool& gamerControls = UserSettings::gamerControls;
    // The last one woken; the first-time setup opens it.
    inline static Engine::Ref<ControlSettingsMenu> instance;

    // Re-bound during the first-time setup; its scene listeners stay.
    Engine::Ref<Engine::Button> saveButton;

    void Awake() override;
    void OnInit() override;
    void Save() override;
    void LoadPreferences() override;
    virtual void ChooseBasic();
    // The gamer scheme is not offered: choosing it chooses the basic one.
    virtual void ChooseGamer();

    void SetSensitivity(float sens) { SetSensitivityStatic(sens); }
    static void SetSensitivityStatic(float sens);
    void SetInvertY(bool flag) { InvertMouseY(flag); }
    void SetInvertX(bool flag) { InvertMouseX(flag); }
    static void InvertMouseY(bool flag);
    static void InvertMouseX(bool flag);
    void SetHeadBob(bool flag);

    // The control step: opens the menu; its save button goes on to the profile step once.
    static void FirstTimeUser();

private:
    void ContinueToProfileStep();
};

} // namespace Velmora
