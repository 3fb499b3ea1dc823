/*
 * Fills a dropdown with language names and their flags. Awake finds the dropdown on the same
 * object, and the first enabling draws the list with the language from the region settings
 * selected. `isDrawn` keeps later enablings from redrawing it, while a direct call to DrawList
 * rebuilds it.
 */
#include "ui/LanguageDropdown.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "ui/FlagsLocalizationManager.h"
#include "ui/RegionSettingsMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LanguageDropdown, Engine::Behaviour, "Velmora.LanguageDropdown") {
    type.Field("dropdown", &LanguageDropdown::dropdown)
        .Field("isDrawn", &LanguageDropdown::isDrawn)
        .Method("DrawList", &LanguageDropdown::DrawList);
}

void LanguageDropdown::Awake() {
    dropdown = GetComponent<Engine::Dropdown>();
    if (!dropdown)
        Engine::Log::Error("LanguageDropdown::Awake::" + gameObject().name + " has no Dropdown component");
}

void LanguageDropdown::OnEnable() {
    if (!isDrawn) DrawList(RegionSettingsMenu::language);
}

void LanguageDropdown::DrawList(int a) {
    // Returning before `isDrawn` is set lets a later enabling try again.
    if (!dropdown) return;
    dropdown->ClearOptions();
    // Without a flag manager, or with fewer flags than languages, the options have no picture.
    const FlagsLocalizationManager* flagSource = FlagsLocalizationManager::instance.Get();
    const std::vector<std::string> names = Engine::Localization::GetAllLanguages(true);
    std::vector<Engine::DropdownOption> options;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string translation;
        if (!Engine::Localization::TryGetTranslation("Language/" + names[i], translation))
            Engine::Log::Error("Missing translation term " + names[i]);
        // Flags are matched to languages by position, so the flag list has to follow the order of
        // the names.
        const bool hasFlag = flagSource && i < flagSource->flags.size();
        options.push_back({names[i], hasFlag ? flagSource->flags[i] : std::string()});
    }
    dropdown->AddOptions(options);
    // `a` is an index into the options, so they have to be added before it is selected.
    dropdown->SetValueWithoutNotify(a);
    dropdown->RefreshShownValue();
    isDrawn = true;
}

} // namespace Velmora
