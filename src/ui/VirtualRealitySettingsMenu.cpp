/*
 * Holds three switches in static fields and moves them between memory and the per-user
 * preferences. OnInit loads and then saves, while LoadPreferences can also run alone. Save reaches
 * beyond this menu, because it can change a control setting too.
 */
#include "ui/VirtualRealitySettingsMenu.h"

#include "engine/core/StaticFields.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "online/Preference.h"
#include "ui/ControlSettingsMenu.h"

#include <optional>
#include <string>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::VirtualRealitySettingsMenu, Velmora::SettingsMenu,
                     "Velmora.VirtualRealitySettingsMenu") {
    Engine::StaticFields::Add<VirtualRealitySettingsMenu>("oculusVR", &VirtualRealitySettingsMenu::oculusVR);
    Engine::StaticFields::Add<VirtualRealitySettingsMenu>("leap", &VirtualRealitySettingsMenu::leap);
    Engine::StaticFields::Add<VirtualRealitySettingsMenu>("leapDesk", &VirtualRealitySettingsMenu::leapDesk);
}

namespace {
Engine::StaticReset reset{[] {
    VirtualRealitySettingsMenu::oculusVR = false;
    VirtualRealitySettingsMenu::leap = false;
    VirtualRealitySettingsMenu::leapDesk = false;
}};
} // namespace

void VirtualRealitySettingsMenu::OnInit() {
    LoadPreferences();
    // Saving right after loading stores a value for keys that were absent and applies the head-bob
    // rule without waiting for the menu to be closed.
    Save();
}

void VirtualRealitySettingsMenu::LoadPreferences() {
    const std::optional<std::string> stored = ReadPreferenceText(Preference::PrefOculusVr);
    if (!stored) {
        // A missing value switches this one off, whereas the two switches read below keep their
        // state when their key is absent.
        oculusVR = false;
    } else {
        // Only the two values the program writes decide; anything else keeps the current state.
        const std::optional<std::int32_t> value = Engine::InvariantNumber::ParseInt32(*stored);
        // Text that does not parse leaves value empty, and an empty optional equals neither 1 nor
        // 0.
        if (value == 1) oculusVR = true;
        if (value == 0) oculusVR = false;
    }
    ReadPreference(Preference::PrefUseLeap, leap);
    ReadPreference(Preference::PrefUseLeapDesk, leapDesk);
}

void VirtualRealitySettingsMenu::Save() {
    // Turning oculusVR off later does not bring head bobbing back. Only the static field changes
    // here; this method does not store it.
    if (oculusVR) ControlSettingsMenu::headBob = false;
    SavePreference(Preference::PrefOculusVr, oculusVR);
    SavePreference(Preference::PrefUseLeap, leap);
    SavePreference(Preference::PrefUseLeapDesk, leapDesk);
}

} // namespace Velmora
