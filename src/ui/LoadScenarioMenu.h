#pragma once

#include "engine/core/Ref.h"
#include "scenario/ScenarioManifestItem.h"
#include "ui/Menu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

class PopulateScenarioList;

// The scenario browser: the catalogue's scenarios narrowed by the controls' filters, listed page by
// page by its populator. Sits on the main menu object, where the catalogue asks it to filter again
// after every rebuild.
class LoadScenarioMenu : public Menu {
public:
    enum ScenarioSource : std::int32_t { OnlineOrLocal = 0, OnlineOnly = 1, LocalOnly = 2 };
    enum ModerationLevel : std::int32_t {
        CurrentOrPrevious = 0,
        CurrentOnly = 1,
        PreviousOnly = 2,
        UnmoderatedOnly = 3,
        Everthing = 4
    };

    static constexpr const char* AllChoices = "All";

    std::string selectedRegion = AllChoices;
    std::string selectedLanguage = AllChoices;
    // Entries must be rated above this.
    std::int32_t selectedRating = 0;
    std::int32_t selectedSource = OnlineOnly;
    std::int32_t selectedModerationLevel = CurrentOrPrevious;
    // Kept lower-cased.
    std::string searchTerm;
    // A difficulty level, or -1 for any.
    std::int32_t selectedDifficulty = -1;
    // 0 for any role, else the role index + 1.
    std::int32_t selectedRole = 0;
    std::vector<ScenarioManifestItem> filteredScenarios;
    Engine::Ref<PopulateScenarioList> populator;

    // Shows the catalogue as it stands (downloading it only when the cache is stale).
    void open(bool playSound) override;
    // Asks the service for the catalogue again.
    void Refresh();

    // Indexes into the region settings' region list; at or past its end selects every region.
    void SetRegion(std::int32_t r);
    // Indexes into the region settings' language names.
    void SetLanguage(std::int32_t l);
    void SetRating(std::int32_t r);
    void SetSource(std::int32_t s);
    void SetModeration(std::int32_t i);
    // The first choice (0) stands for any difficulty.
    void SetDifficulty(std::int32_t i);
    void SetRole(std::int32_t i);
    void SetSearchTerm(std::string s);

    // Keeps the catalogue entries that pass every filter, in catalogue order, and shows the first page.
    void Filter();
    bool Passes(const ScenarioManifestItem& entry) const;

private:
    bool MatchesRating(const ScenarioManifestItem& entry) const;
    bool MatchesSearch(const ScenarioManifestItem& entry) const;
    bool MatchesModeration(const ScenarioManifestItem& entry) const;
    bool MatchesSource(const ScenarioManifestItem& entry) const;
};

} // namespace Velmora
