/*
 * Moves the region, language and auto-translation settings between the stored preferences and the
 * shared statics, and switches the language of the running program. A language arrives as index
 * text in ReportChosenValue, is checked against the list Awake fills, and takes effect in
 * ChooseLanguage. Choices change the statics at once, but only Save stores them. For first-time
 * setup, FirstTimeUser opens the menu with its save button bound to FinishRegionStep, which leads
 * on to the control settings.
 */
#include "ui/RegionSettingsMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "online/Preference.h"
#include "scenario/ScenarioTranslation.h"
#include "ui/BoxWidgets.h"
#include "ui/ControlSettingsMenu.h"
#include "world/InteractiveObject.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::RegionSettingsMenu, Velmora::SettingsMenu, "Velmora.RegionSettingsMenu") {
    type.Field("welcomeSection", &RegionSettingsMenu::welcomeSection)
        .Field("saveButton", &RegionSettingsMenu::saveButton)
        .Method("ReportChosenRegion", &RegionSettingsMenu::ReportChosenRegion)
        .Method("SetAutoTranslate", &RegionSettingsMenu::SetAutoTranslate);
}

namespace {
constexpr std::string_view Where = "RegionSettingsMenu::FirstTimeUser";

// Every indexed object shows its name in the new language, through its own OnLanguageChanged when
// its class has one. The index is copied first: a handler may re-index its object.
void RetranslateInteractiveObjects() {
    const auto index = InteractiveObject::interactiveObjectIndex;
    for (const auto& [name, objects] : index)
        for (const auto& object : objects)
            if (InteractiveObject* found = object.Get())
                if (const auto* handler = found->GetType().FindMethod("OnLanguageChanged"))
                    handler->invoke(*found, {});
}

void ShowWelcome(RegionSettingsMenu& menu, bool shown) {
    if (Engine::GameObject* welcome = menu.welcomeSection.Get()) welcome->SetActive(shown);
}

// The first save of setup moves on to the control settings; later saves just go back. Closed before
// the control menu opens, so that the control menu is the current one.
void FinishRegionStep(const Engine::Ref<RegionSettingsMenu>& self) {
    // If the menu is gone by now, setup still goes on with the control settings.
    if (RegionSettingsMenu* menu = self.Get()) {
        ShowWelcome(*menu, false);
        BoxWidgets::Rebind(
            menu->saveButton.Get(),
            [self] {
                // Resolved at each press, so a press after the menu is gone does nothing.
                if (RegionSettingsMenu* later = self.Get()) later->openLastMenu();
            },
            Where, "saveButton");
        menu->close(true, false);
    }
    ControlSettingsMenu::FirstTimeUser();
}
} // namespace

namespace {
Engine::StaticReset reset{[] { RegionSettingsMenu::instance = nullptr; }};
} // namespace

void RegionSettingsMenu::Awake() {
    SettingsMenu::Awake();
    instance = this;
    if (!welcomeSection || !saveButton)
        Engine::Log::Error(
            "RegionSettingsMenu::welcomeSection or saveButton is not set! The first time setup "
            "behaviour will not work correctly.");
    // The lists must be there before LoadPreferences runs: against an empty list every stored
    // language index would be refused.
    allLanguages = Engine::Localization::GetAllLanguages(true);
    allLanguagesCodes = Engine::Localization::GetAllLanguagesCode(true);
}

void RegionSettingsMenu::Start() {
    LoadPreferences();
}

void RegionSettingsMenu::open(bool playSound) {
    (void)playSound; // the stored values are shown afresh, always with the opening sound
    // Overwrites choices that were made but not saved, wherever a stored value exists.
    LoadPreferences();
    SettingsMenu::open(true);
}

void RegionSettingsMenu::LoadPreferences() {
    if (auto stored = ReadPreferenceText(Preference::PrefRegion)) region = *stored;
    // Takes the same path as a user's choice, so loading also switches the language and sends the
    // change messages. The number becomes text because ReportChosenValue takes text.
    if (ReadPreference(Preference::PrefLanguage, language))
        ReportChosenValue(Engine::InvariantNumber::Format(language));
    // Only the exact text Save writes counts as on; "true" or "1" reads as off. With nothing
    // stored the current value stays.
    if (auto stored = ReadPreferenceText(Preference::PrefAutoTranslate)) autoTranslate = *stored == "True";
}

void RegionSettingsMenu::Save() {
    SavePreferenceText(Preference::PrefRegion, region);
    SavePreference(Preference::PrefLanguage, language);
    SavePreferenceText(Preference::PrefAutoTranslate, autoTranslate ? "True" : "False");
}

void RegionSettingsMenu::ReportChosenValue(std::string chosen) {
    // With three languages, "0" to "2" go on, while "3", "-1" and text that is no number are
    // logged and change nothing. The negative test has to come before the cast to an unsigned
    // size.
    const std::optional<std::int32_t> index = Engine::InvariantNumber::ParseInt32(chosen);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= allLanguages.size()) {
        Engine::Log::Info("RegionSettingsMenu::ReportChosenValue:: Selected illegal language " + chosen);
        return;
    }
    ChooseLanguage(*index);
}

void RegionSettingsMenu::ChooseLanguage(std::int32_t chosen) {
    const std::string& name = allLanguages[static_cast<std::size_t>(chosen)];
    if (!Engine::Localization::HasLanguage(name, true)) {
        Engine::Log::Info("RegionSettingsMenu::ReportChosenValue:: User selected illegal language " +
                          std::to_string(chosen));
        return;
    }
    // Index and current language are set before the messages go out, so that handlers already see
    // the new language.
    language = chosen;
    Engine::Localization::SetCurrentLanguage(name);
    gameObject().SendMessage("OnLanguageChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
    RetranslateInteractiveObjects();
}

void RegionSettingsMenu::ReportChosenRegion(std::int32_t index) {
    // An index past the list, such as that of an entry added after the regions, leaves the region
    // as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= regions.size()) return;
    region = regions[static_cast<std::size_t>(index)];
}

void RegionSettingsMenu::SetAutoTranslate(bool b) {
    autoTranslate = b;
}

void RegionSettingsMenu::AddRegion(const std::string& newRegion) {
    UserSettings::AddRegion(newRegion);
}

bool RegionSettingsMenu::RequiresTranslation() {
    return ScenarioTranslation::Required();
}

void RegionSettingsMenu::FirstTimeUser() {
    // Setup counts as done even if the user leaves it half way.
    SavePreferenceText(Preference::PrefFirstTimeSetupCompleted, "1");
    RegionSettingsMenu* menu = instance.Get();
    if (!menu) {
        Engine::Log::Error(std::string(Where) +
                           "::There is no region settings menu; going on with the control settings.");
        ControlSettingsMenu::FirstTimeUser();
        return;
    }
    ShowWelcome(*menu, true);
    // Opened directly: going back from this step must not reopen a menu that opened it earlier.
    menu->lastMenu = nullptr;
    const Engine::Ref<RegionSettingsMenu> self(menu);
    // Bound before the menu opens, so that the first press already runs the setup step. Without a
    // button the menu opens all the same.
    if (Engine::Button* save = menu->saveButton.Get())
        BoxWidgets::Rebind(
            save, [self] { FinishRegionStep(self); }, Where, "saveButton");
    menu->open(true);
}

} // namespace Velmora
