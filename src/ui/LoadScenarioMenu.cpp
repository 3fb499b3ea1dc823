/*
 * Narrows the scenario catalogue by the chosen filters and hands the result to the list that draws
 * it. Most setters store one choice and then call Filter, which walks
 * ScenarioManager::allScenarios, copies the entries that satisfy Passes into filteredScenarios and
 * redraws from the first page. The choices combine with AND, so an entry must satisfy each of them
 * at once. The setters take control indexes, and some are shifted or turned into names before they
 * are stored, so the stored values follow different conventions.
 */
#include "ui/LoadScenarioMenu.h"

#include "core/Globals.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "scenario/ScenarioManager.h"
#include "ui/PopulateScenarioList.h"
#include "ui/RegionSettingsMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LoadScenarioMenu, Velmora::Menu, "Velmora.LoadScenarioMenu") {
    type.Field("selectedRegion", &LoadScenarioMenu::selectedRegion)
        .Field("selectedLanguage", &LoadScenarioMenu::selectedLanguage)
        .Field("selectedRating", &LoadScenarioMenu::selectedRating)
        .Field("selectedSource", &LoadScenarioMenu::selectedSource)
        .Field("selectedModerationLevel", &LoadScenarioMenu::selectedModerationLevel)
        .Field("searchTerm", &LoadScenarioMenu::searchTerm)
        .Field("selectedDifficulty", &LoadScenarioMenu::selectedDifficulty)
        .Field("selectedRole", &LoadScenarioMenu::selectedRole)
        .Field("populator", &LoadScenarioMenu::populator)
        .Method("SetRegion", &LoadScenarioMenu::SetRegion)
        .Method("SetLanguage", &LoadScenarioMenu::SetLanguage)
        .Method("SetRating", &LoadScenarioMenu::SetRating)
        .Method("SetSource", &LoadScenarioMenu::SetSource)
        .Method("SetModeration", &LoadScenarioMenu::SetModeration)
        .Method("SetDifficulty", &LoadScenarioMenu::SetDifficulty)
        .Method("SetRole", &LoadScenarioMenu::SetRole)
        .Method("SetSearchTerm", &LoadScenarioMenu::SetSearchTerm)
        .Method("Refresh", &LoadScenarioMenu::Refresh)
        .Method("Filter", &LoadScenarioMenu::Filter);
}

namespace {
// The entry of `list` at `index`, or "All" outside the list.
std::string ChoiceAt(const std::vector<std::string>& list, std::int32_t index) {
    // The sign is tested before the cast: as a size_t, -1 would become a huge number. With three
    // entries, indexes 0 to 2 give an entry, while -1 and 3 give "All".
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return LoadScenarioMenu::AllChoices;
    return list[static_cast<std::size_t>(index)];
}

// Lowers only `text`, so `term` must already be lower-cased, as SetSearchTerm leaves it. A capital
// in `term` would match nothing.
bool ContainsLowerCased(const std::string& text, const std::string& term) {
    return Engine::CaseRules::ToLowerInvariant(text).find(term) != std::string::npos;
}
} // namespace

void LoadScenarioMenu::open(bool playSound) {
    if (ScenarioManager* catalogue = Globals::scenarioManager.Get()) catalogue->GetManifest(false);
    Filter();
    Menu::open(playSound);
}

void LoadScenarioMenu::Refresh() {
    if (ScenarioManager* catalogue = Globals::scenarioManager.Get()) catalogue->GetManifest(true);
}

void LoadScenarioMenu::SetRegion(std::int32_t r) {
    selectedRegion = ChoiceAt(RegionSettingsMenu::regions, r);
    Filter();
}

void LoadScenarioMenu::SetLanguage(std::int32_t l) {
    // A name the list does not hold would otherwise read past its end.
    const std::string name = ChoiceAt(RegionSettingsMenu::allLanguages, l);
    // "All" is stored as it stands because Passes compares the field with AllChoices. Any other
    // name becomes a language code, the form compared with entry.language.
    selectedLanguage = name == AllChoices ? name : Engine::Localization::GetLanguageCode(name);
    Filter();
}

void LoadScenarioMenu::SetRating(std::int32_t r) {
    selectedRating = r;
    Filter();
}

void LoadScenarioMenu::SetSource(std::int32_t s) {
    if (s < OnlineOrLocal || s > LocalOnly) {
        selectedSource = OnlineOrLocal;
        return;
    }
    selectedSource = s;
    Filter();
}

void LoadScenarioMenu::SetModeration(std::int32_t i) {
    if (i < CurrentOrPrevious || i > Everthing) {
        selectedModerationLevel = CurrentOrPrevious;
        return;
    }
    selectedModerationLevel = i;
    Filter();
}

void LoadScenarioMenu::SetDifficulty(std::int32_t i) {
    // The control's choices are one ahead of the levels: choice 0 becomes -1 (any), choice 1
    // becomes level 0 and choice 3 becomes level 2.
    selectedDifficulty = i - 1;
    Filter();
}

void LoadScenarioMenu::SetRole(std::int32_t i) {
    // Stored unshifted, unlike the difficulty. Passes adds 1 to the entry's role instead, so
    // choice 3 lists the entries whose role is 2.
    selectedRole = i;
    Filter();
}

void LoadScenarioMenu::SetSearchTerm(std::string s) {
    searchTerm = Engine::CaseRules::ToLowerInvariant(s);
    Filter();
}

void LoadScenarioMenu::Filter() {
    filteredScenarios.clear();
    for (const ScenarioManifestItem& entry : ScenarioManager::allScenarios)
        if (Passes(entry)) filteredScenarios.push_back(entry);
    if (PopulateScenarioList* list = populator.Get()) {
        // Reset before the list is drawn, since a narrower result may have fewer pages than the
        // one being viewed.
        list->currentPage = 0;
        list->PopulateScenarios();
    }
}

bool LoadScenarioMenu::Passes(const ScenarioManifestItem& entry) const {
    return MatchesSearch(entry) && (selectedRegion == AllChoices || selectedRegion == entry.region) &&
           (selectedLanguage == AllChoices || selectedLanguage == entry.language) && MatchesRating(entry) &&
           MatchesSource(entry) && MatchesModeration(entry) &&
           (selectedDifficulty == -1 || selectedDifficulty == entry.difficulty) &&
           (selectedRole == 0 || selectedRole == entry.role + 1);
}

// The comparison is strict: with 3 selected, a rating of 3.5 passes and one of exactly 3.0 does
// not.
bool LoadScenarioMenu::MatchesRating(const ScenarioManifestItem& entry) const {
    // No rating filter lists the unrated scenarios too, which every new scenario is.
    return selectedRating <= 0 || entry.rating > static_cast<float>(selectedRating);
}

bool LoadScenarioMenu::MatchesSearch(const ScenarioManifestItem& entry) const {
    // A term of blanks searches for nothing; any other term is looked for as typed, blanks included.
    if (Engine::Format::Trim(searchTerm).empty()) return true;
    // A hit in any one of the three texts is enough. The term " fire" finds "Forest Fire" but not
    // "Firehouse", because its leading blank has to match too.
    return ContainsLowerCased(entry.fileName(), searchTerm) || ContainsLowerCased(entry.desc, searchTerm) ||
           ContainsLowerCased(entry.authors, searchTerm);
}

bool LoadScenarioMenu::MatchesSource(const ScenarioManifestItem& entry) const {
    switch (selectedSource) {
    case OnlineOnly:
        return !entry.local;
    case LocalOnly:
        return entry.local;
    default:
        return true;
    }
}

// Compares the newest version's id with the newest moderated one. An entry with latest "v3" and
// moderated "v2" passes CurrentOrPrevious and PreviousOnly, but fails CurrentOnly and
// UnmoderatedOnly.
bool LoadScenarioMenu::MatchesModeration(const ScenarioManifestItem& entry) const {
    const bool moderated = !entry.latest_moderated_simv_id.empty();
    switch (selectedModerationLevel) {
    case CurrentOrPrevious:
        return moderated;
    case CurrentOnly:
        // Without the emptiness test, two empty ids would compare equal and an entry with no
        // moderated version would count as current.
        return !entry.latest_simv_id.empty() && entry.latest_simv_id == entry.latest_moderated_simv_id;
    case PreviousOnly:
        return moderated && entry.latest_simv_id != entry.latest_moderated_simv_id;
    case UnmoderatedOnly:
        return !moderated;
    default:
        return true;
    }
}

} // namespace Velmora
