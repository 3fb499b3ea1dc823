/*
 * Holds the learner's profile settings and runs the closing steps of first-time setup.
 * FirstTimeUser opens the profile and binds the save button to a step that closes the menu and
 * asks about a tutorial. Yes leads to a second question, then to FindTutorial and the loading of
 * the scenario; no leads to the main menu. The static entry finds its menu through instance, which
 * Awake sets, and the button and box callbacks carry a Ref that they resolve again when they run.
 */
#include "ui/PlayerProfileSettingsMenu.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "online/Preference.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"
#include "ui/BoxWidgets.h"
#include "ui/MainMenu.h"
#include "ui/RegionSettingsMenu.h"
#include "ui/SimMainMenuSingleton.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerProfileSettingsMenu, Velmora::SettingsMenu,
                     "Velmora.PlayerProfileSettingsMenu") {
    type.Field("saveButton", &PlayerProfileSettingsMenu::saveButton)
        .Method("SetPlayerName", &PlayerProfileSettingsMenu::SetPlayerName)
        .Method("SetPlayerAvatar", &PlayerProfileSettingsMenu::SetPlayerAvatar)
        .Method("StartTutorial", &PlayerProfileSettingsMenu::StartTutorial)
        .Method("StartCommunityPharmacyTutorial", &PlayerProfileSettingsMenu::StartCommunityPharmacyTutorial)
        .Method("StartHospitalPharmacyTutorial", &PlayerProfileSettingsMenu::StartHospitalPharmacyTutorial)
        .Method("OpenMainMenu", &PlayerProfileSettingsMenu::OpenMainMenu);
}

namespace {
Engine::StaticReset reset{[] { PlayerProfileSettingsMenu::instance = nullptr; }};

constexpr std::string_view Where = "PlayerProfileSettingsMenu::FirstTimeUser";

// The language setting is an index into the code list. An index outside the list gives an empty
// string, which FindTutorial takes as an unknown language.
std::string UserLanguageCode() {
    const auto& codes = RegionSettingsMenu::allLanguagesCodes;
    const std::int32_t index = RegionSettingsMenu::language;
    return index >= 0 && static_cast<std::size_t>(index) < codes.size()
               ? codes[static_cast<std::size_t>(index)]
               : std::string();
}

// The platform main menu on the main menu object, with sound; any menu still waiting to reopen is
// dropped first.
void OpenPlatformMainMenu() {
    Menu::closeAllMenus();
    // A missing menu object and a menu object without a MainMenu both give null here and end in
    // the same logged error.
    auto* mainMenu = Globals::MenuObject ? Globals::MenuObject->GetComponent<MainMenu>() : nullptr;
    if (!mainMenu) {
        Engine::Log::Error(
            "PlayerProfileSettingsMenu::OpenMainMenu::There is no main menu on the menu object.");
        return;
    }
    mainMenu->open(true);
}

// The first save of setup asks about the tutorial; later saves just go back. Closed before the
// question opens, so that the question is the current menu.
void FinishProfileStep(const Engine::Ref<PlayerProfileSettingsMenu>& self) {
    if (PlayerProfileSettingsMenu* menu = self.Get()) {
        // From here on the button goes back to the last menu, so the tutorial question comes with
        // the first save only, until FirstTimeUser binds the button again.
        BoxWidgets::Rebind(
            menu->saveButton.Get(),
            [self] {
                if (PlayerProfileSettingsMenu* later = self.Get()) later->openLastMenu();
            },
            Where, "saveButton");
        menu->close(true, false);
    }
    Menu::OpenConfirmBox(
        "ConfirmBox/Play Tutorial Title", "ConfirmBox/First Time Setup Play Tutorial Message",
        "ConfirmBox/Yes Label", "ConfirmBox/No Label",
        [self] {
            if (PlayerProfileSettingsMenu* menu = self.Get()) menu->StartTutorial();
        },
        [self] {
            // Declining closes the login menu, if there is one, before the main menu opens.
            if (const SimMainMenuSingleton* singleton = SimMainMenuSingleton::instance.Get())
                if (Menu* login = singleton->LoginMenu()) login->close(false);
            if (PlayerProfileSettingsMenu* menu = self.Get()) menu->OpenMainMenu();
        });
}
} // namespace

void PlayerProfileSettingsMenu::Awake() {
    SettingsMenu::Awake();
    instance = this;
    if (!saveButton)
        Engine::Log::Error("PlayerProfileSettingsMenu::Awake::saveButton is not set! First time welcome will "
                           "not work properly!");
}

void PlayerProfileSettingsMenu::Start() {
    LoadPreferences();
}

// playerName and the other two fields are references to UserSettings, so loading changes the
// shared settings directly. The name is replaced only when a stored one is found; otherwise it
// keeps its current value.
void PlayerProfileSettingsMenu::LoadPreferences() {
    if (auto stored = ReadPreferenceText(Preference::PrefPlayerName)) playerName = *stored;
    ReadPreference(Preference::PrefPlayerDefaultRole, playerDefaultRole);
    ReadPreference(Preference::PrefPlayerAvatar, playerAvatar);
}

void PlayerProfileSettingsMenu::Save() {
    SavePreferenceText(Preference::PrefPlayerName, playerName);
    SavePreference(Preference::PrefPlayerDefaultRole, playerDefaultRole);
    SavePreference(Preference::PrefPlayerAvatar, playerAvatar);
}

// Changes the shared setting in memory; the preference is written when Save runs. The same goes
// for the avatar below.
void PlayerProfileSettingsMenu::SetPlayerName(std::string newName) {
    playerName = std::move(newName);
}

void PlayerProfileSettingsMenu::SetPlayerAvatar(std::int32_t avatarID) {
    playerAvatar = avatarID;
}

void PlayerProfileSettingsMenu::FirstTimeUser() {
    PlayerProfileSettingsMenu* menu = instance.Get();
    if (!menu) {
        Engine::Log::Error(std::string(Where) +
                           "::There is no profile settings menu; setup ends at the main menu.");
        OpenPlatformMainMenu();
        return;
    }
    // Opened directly: going back from this step must not reopen a menu that opened it earlier.
    menu->lastMenu = nullptr;
    menu->open(true);
    const Engine::Ref<PlayerProfileSettingsMenu> self(menu);
    // Without a save button the profile still opens, but the tutorial question is not bound to
    // anything; Awake has logged that case.
    if (Engine::Button* save = menu->saveButton.Get())
        BoxWidgets::Rebind(
            save, [self] { FinishProfileStep(self); }, Where, "saveButton");
}

// The box's two answers are used as a choice: the first callback, usually yes, starts the hospital
// tutorial and the second the community one. Neither answer declines.
void PlayerProfileSettingsMenu::StartTutorial() {
    const Engine::Ref<PlayerProfileSettingsMenu> self(this);
    OpenConfirmBox(
        "ConfirmBox/Play Tutorial Title", "ConfirmBox/Hospital or Community Tutorial Message",
        "ConfirmBox/Hospital Label", "ConfirmBox/Community Label",
        [self] {
            if (PlayerProfileSettingsMenu* menu = self.Get()) menu->StartHospitalPharmacyTutorial();
        },
        [self] {
            if (PlayerProfileSettingsMenu* menu = self.Get()) menu->StartCommunityPharmacyTutorial();
        });
}

void PlayerProfileSettingsMenu::StartCommunityPharmacyTutorial() {
    StartTutorialNamed(CommunityTutorialName,
                       "PlayerProfileSettingsMenu::FirstTimeUser::Could not find a Tutorial Scenario?");
}

void PlayerProfileSettingsMenu::StartHospitalPharmacyTutorial() {
    StartTutorialNamed(
        HospitalTutorialName,
        "PlayerProfileSettingsMenu::FirstTimeUser::Could not find a Hospital Tutorial Scenario?");
}

void PlayerProfileSettingsMenu::StartTutorialNamed(std::string_view name, const std::string& missingMessage) {
    // The result points into allScenarios and is used at once; it must not be kept past a change
    // to that vector.
    const ScenarioManifestItem* tutorial = FindTutorial(ScenarioManager::allScenarios, name);
    if (!tutorial) {
        // The log gets the caller's specific message, while the player sees a general one.
        Engine::Log::Error(missingMessage);
        DisplayErrorMessage("Error loading scenario.", "Error", false);
        return;
    }
    Scenario::StartLoadingScenario(*tutorial);
}

// Searches the list up to three times, from the closest match to the loosest, and takes the first
// hit of each search, so the order of entries decides between equal matches. A user whose language
// code is "fr" gets a French entry for their region if there is one, else the first French entry
// of any region, else the first "en" entry. Names must match exactly.
const ScenarioManifestItem*
PlayerProfileSettingsMenu::FindTutorial(const std::vector<ScenarioManifestItem>& entries,
                                        std::string_view name) {
    const std::string userLanguage = UserLanguageCode();
    // Without this guard an unknown language, being an empty string, would match entries whose own
    // language is empty.
    const bool knowsLanguage = !userLanguage.empty();
    // Runs one search over the name and an extra condition. It returns the address of the element
    // in the caller's vector, not of a copy, so the pointer stays valid after the lambda returns.
    const auto first = [&](auto matches) -> const ScenarioManifestItem* {
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const ScenarioManifestItem& entry) {
                return entry.scenarioName == name && matches(entry);
            });
        return found == entries.end() ? nullptr : &*found;
    };
    if (auto* local = first([&](const ScenarioManifestItem& entry) {
            return knowsLanguage && entry.region == RegionSettingsMenu::region &&
                   entry.language == userLanguage;
        }))
        return local;
    if (auto* inLanguage = first([&](const ScenarioManifestItem& entry) {
            return knowsLanguage && entry.language == userLanguage;
        }))
        return inLanguage;
    // Ignores the region and also serves users whose language is unknown. It can still return
    // null, which StartTutorialNamed handles.
    return first([](const ScenarioManifestItem& entry) { return entry.language == "en"; });
}

void PlayerProfileSettingsMenu::OpenMainMenu() {
    OpenPlatformMainMenu();
}

} // namespace Velmora
