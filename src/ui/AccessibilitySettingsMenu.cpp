/*
 * Keeps the accessibility settings in static fields, so other code can read them without having a
 * menu at hand. OnInit loads the stored values over the current ones, and the setters change the
 * fields while the program runs. Storage follows two routes: the bug button, the family mode and
 * the tutorial switches are written as soon as they change, while reading speed and font size wait
 * for Save. Some fields are references into UserSettings, so a change here is a change there.
 */
#include "ui/AccessibilitySettingsMenu.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticFields.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "online/Preference.h"
#include "online/SessionManager.h"

#include <algorithm>
#include <string_view>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::AccessibilitySettingsMenu, Velmora::SettingsMenu,
                     "Velmora.AccessibilitySettingsMenu") {
    // SetFontSize is overloaded, so the cast names the version that takes a float; the rounding
    // and the limits come with it.
    type.Field("bugButton", &AccessibilitySettingsMenu::bugButton)
        .Method("SetReadSpeed", &AccessibilitySettingsMenu::SetReadSpeed)
        .Method("SetFontSize", static_cast<void (AccessibilitySettingsMenu::*)(float)>(
                                   &AccessibilitySettingsMenu::SetFontSize))
        .Method("SetDisplayBugButton", &AccessibilitySettingsMenu::SetDisplayBugButton)
        .Method("SetPG13Mode", &AccessibilitySettingsMenu::SetPG13Mode)
        .Method("TutorialOn", &AccessibilitySettingsMenu::TutorialOn)
        .Method("TutorialOff", &AccessibilitySettingsMenu::TutorialOff)
        .Method("CheckTutorialMode", &AccessibilitySettingsMenu::CheckTutorialMode);
    Engine::StaticFields::Add<AccessibilitySettingsMenu>("baseFontSize",
                                                         &AccessibilitySettingsMenu::baseFontSize);
    Engine::StaticFields::Add<AccessibilitySettingsMenu>("readSpeed", &AccessibilitySettingsMenu::readSpeed);
    Engine::StaticFields::Add<AccessibilitySettingsMenu>("tutorialMode",
                                                         &AccessibilitySettingsMenu::tutorialMode);
    Engine::StaticFields::Add<AccessibilitySettingsMenu>("displayBugButton",
                                                         &AccessibilitySettingsMenu::displayBugButton);
    Engine::StaticFields::Add<AccessibilitySettingsMenu>("PG13mode", &AccessibilitySettingsMenu::PG13mode);
}

namespace {

constexpr std::string_view FontSizeKey = "FontSize";
constexpr std::string_view DisplayBugButtonKey = "DisplayBugButton";
constexpr std::string_view PG13ModeKey = "PG13Mode";

// These values hold until preferences are loaded. The 22 does not outlast LoadPreferences, which
// puts DefaultFontSize, 28, in its place before looking for a stored size.
Engine::StaticReset reset{[] {
    AccessibilitySettingsMenu::baseFontSize = 22;
    AccessibilitySettingsMenu::readSpeed = 1.f;
    AccessibilitySettingsMenu::tutorialMode = 1;
    AccessibilitySettingsMenu::displayBugButton = true;
}};

} // namespace

void AccessibilitySettingsMenu::OnInit() {
    LoadPreferences();
}

void AccessibilitySettingsMenu::LoadPreferences() {
    ReadPreference(Preference::PrefReadSpeed, readSpeed);
    // A stored size is taken as it is; only the menu's control keeps to the limits.
    baseFontSize = DefaultFontSize;
    ReadDeviceSetting(FontSizeKey, baseFontSize);
    // Each starts from the current state, which a value stored with another type then keeps.
    std::int32_t shown = displayBugButton ? 1 : 0;
    if (ReadDeviceSetting(DisplayBugButtonKey, shown)) {
        // Only a stored 1 means shown; 0 or any other number hides the button.
        displayBugButton = shown == 1;
        // Going through the setter also switches the button object and writes the flag back as 0
        // or 1. With nothing stored this is skipped, and the button keeps the state it already
        // has.
        SetDisplayBugButton(displayBugButton);
    }
    std::int32_t family = PG13mode ? 1 : 0;
    // Only the flag changes here; unlike the bug button, nothing is written back.
    if (ReadDeviceSetting(PG13ModeKey, family)) PG13mode = family == 1;
    CheckTutorialMode();
}

void AccessibilitySettingsMenu::Save() {
    SaveDeviceSetting(FontSizeKey, baseFontSize);
    SavePreference(Preference::PrefReadSpeed, readSpeed);
    SavePreference(Preference::PrefTutorialMode, tutorialMode);
}

void AccessibilitySettingsMenu::SetReadSpeed(float f) {
    readSpeed = f;
}

void AccessibilitySettingsMenu::SetFontSize(std::int32_t fs) {
    // A request for 50 gives 40, and one for 5 gives 10.
    baseFontSize = std::clamp(fs, MinFontSize, MaxFontSize);
}

void AccessibilitySettingsMenu::SetFontSize(float fs) {
    // Rounds first and leaves the limits to the integer version: 40.6 becomes 41 and then 40.
    SetFontSize(Engine::Mathf::RoundToInt(fs));
}

void AccessibilitySettingsMenu::SetDisplayBugButton(bool b) {
    displayBugButton = b;
    if (Engine::GameObject* button = bugButton.Get()) button->SetActive(b);
    SaveDeviceSetting(DisplayBugButtonKey, b ? 1 : 0);
}

void AccessibilitySettingsMenu::SetPG13Mode(bool b) {
    PG13mode = b;
    SaveDeviceSetting(PG13ModeKey, b ? 1 : 0);
}

// Stored at once, so the choice lasts even if Save is never called.
void AccessibilitySettingsMenu::TutorialOn() {
    tutorialMode = 1;
    SavePreferenceText(Preference::PrefTutorialMode, "1");
}

void AccessibilitySettingsMenu::TutorialOff() {
    tutorialMode = 0;
    SavePreferenceText(Preference::PrefTutorialMode, "0");
}

// Starts from the stored choice and then lets progress or the session overrule it. The result
// stays in memory; nothing is stored here.
void AccessibilitySettingsMenu::CheckTutorialMode() {
    ReadPreference(Preference::PrefTutorialMode, tutorialMode);
    std::int32_t completed = 0;
    // Any count other than 0 settles the matter here, so the session is not consulted.
    if (ReadPreference(Preference::PrefScenariosCompleted, completed) && completed != 0) {
        // The count must match exactly: at 3 the hints go off whatever was stored, while at 2 or 4
        // the stored choice stands.
        if (completed == ScenariosBeforeTutorialOff) tutorialMode = 0;
        return;
    }
    const SessionManager* session = Globals::sessionManager.Get();
    // Reached when no completed scenario is on record. A session with a username then turns the
    // hints on, even over a stored 0; without one the stored choice stands.
    if (session && !session->username.empty()) tutorialMode = 1;
}

} // namespace Velmora
