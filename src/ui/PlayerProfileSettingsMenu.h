#pragma once

#include "core/UserSettings.h"
#include "engine/core/Ref.h"
#include "scenario/ScenarioManifestItem.h"
#include "ui/SettingsMenu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
}

namespace Velmora {

// The learner's profile: the name shown for them, the avatar they appear as and their default role.
// The last step of first-time setup, which ends with the offer of a tutorial scenario.
class PlayerProfileSettingsMenu : public SettingsMenu {
public:
    static constexpr std::string_view CommunityTutorialName = "Tutorial Scenario";
    static constexpr std::string_view HospitalTutorialName = "Hospital Tutorial Scenario";

    // The settings record's profile fields.
    inline static std::string& playerName = UserSettings::playerName;
    inline static std::int32_t& playerDefaultRole = UserSettings::playerDefaultRole;
    inline static std::int32_t& playerAvatar = UserSettings::playerAvatar;
    // The profile menu woken last; first-time setup walks through it.
    inline static Engine::Ref<PlayerProfileSettingsMenu> instance;

    // Re-bound during first-time setup; the listeners the scene gives it stay.
    Engine::Ref<Engine::Button> saveButton;

    void Awake() override;
    void Start() override;
    void LoadPreferences() override;
    void Save() override;

    void SetPlayerName(std::string newName);
    void SetPlayerAvatar(std::int32_t avatarID);
    // Asks whether to play the hospital or the community tutorial.
    void StartTutorial();
    void StartCommunityPharmacyTutorial();
    void StartHospitalPharmacyTutorial();
    // Leaves setup for the main menu, dropping any menu still waiting to reopen.
    void OpenMainMenu();

    // Opens the profile; its first save offers the tutorial. Without a profile menu setup ends at the
    // main menu.
    static void FirstTimeUser();
    // The tutorial named `name` for the user: in their region and language, else in their language,
    // else in English; none when the catalogue has no such entry.
    static const ScenarioManifestItem* FindTutorial(const std::vector<ScenarioManifestItem>& entries,
                                                    std::string_view name);

private:
    void StartTutorialNamed(std::string_view name, const std::string& missingMessage);
};

} // namespace Velmora
