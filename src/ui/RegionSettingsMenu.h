#pragma once

#include "core/UserSettings.h"
#include "engine/core/Ref.h"
#include "ui/SettingsMenu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Velmora {

// The user's region and language, which decide the catalogue entries, tutorial and texts they get,
// and whether scenarios are machine-translated into their language. The first step of first-time
// setup.
class RegionSettingsMenu : public SettingsMenu {
public:
    // The settings record's region and language fields; the languages are taken again whenever a
    // region menu wakes.
    inline static std::string& region = UserSettings::region;
    inline static std::int32_t& language = UserSettings::language;
    inline static std::vector<std::string>& regions = UserSettings::regions;
    inline static std::vector<std::string>& allLanguages = UserSettings::allLanguages;
    inline static std::vector<std::string>& allLanguagesCodes = UserSettings::allLanguagesCodes;
    inline static bool& autoTranslate = UserSettings::autoTranslate;
    // The region menu woken last; first-time setup walks through it.
    inline static Engine::Ref<RegionSettingsMenu> instance;

    // Shown only during first-time setup.
    Engine::Ref<Engine::GameObject> welcomeSection;
    // Re-bound during first-time setup; the listeners the scene gives it stay.
    Engine::Ref<Engine::Button> saveButton;

    void Awake() override;
    void Start() override;
    void open(bool playSound) override;
    // The language list's choice: an index into `allLanguages`.
    void ReportChosenValue(std::string chosen) override;
    void LoadPreferences() override;
    void Save() override;

    void ReportChosenRegion(std::int32_t index);
    void SetAutoTranslate(bool b);

    // Appends a code not known yet.
    static void AddRegion(const std::string& newRegion);
    // Stores that setup has run, then walks the user through the region, control and profile
    // settings.
    static void FirstTimeUser();
    // Whether the running scenario's texts are to be machine-translated. With auto-translation on
    // (outside edit mode) the scenario is first set to be shown in the user's language.
    static bool RequiresTranslation();

private:
    void ChooseLanguage(std::int32_t chosen);
};

} // namespace Velmora
