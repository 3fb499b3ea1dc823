/*
 * Decides whether the current scenario needs translating and, with auto-translation on outside
 * edit mode, first switches its language to the user's.
 */
#include "scenario/ScenarioTranslation.h"

#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/Log.h"
#include "scenario/Scenario.h"

namespace Velmora {

bool ScenarioTranslation::Required() {
    Scenario* scenario = Globals::scenario.Get();
    if (!scenario) return false;
    ScenarioManifestItem& entry = scenario->scenarioManifestItem;
    const std::int32_t language = UserSettings::language;
    const std::vector<std::string>& codes = UserSettings::allLanguagesCodes;
    // This must precede the comparison below: original "en" with user language "fr" gives true,
    // with "en" false.
    if (UserSettings::autoTranslate && !Scenario::editMode) {
        // The sign is tested before the cast, which would turn -1 into a huge index.
        if (language >= 0 && static_cast<std::size_t>(language) < codes.size())
            entry.language = codes[static_cast<std::size_t>(language)];
        else
            Engine::Log::Error("RegionSettingsMenu::RequiresTranslation::The user's language " +
                               std::to_string(language) +
                               " is not in the language list; the scenario keeps its language.");
    }
    return (Scenario::editMode || UserSettings::autoTranslate) && !entry.language.empty() &&
           entry.language != entry.originalLanguage;
}

} // namespace Velmora
