/*
 * Turns a chosen scenario and an optional version into a web request and shows the page that comes
 * back. The two methods that report a choice only record it; the request goes out on opening or
 * refreshing. The current request is kept as a member, and its callback leads to
 * ReportScoresReceived, which reads the rows from it. A flag decides whether that page also
 * refills the versions list.
 */
#include "ui/HighScoresMenu.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "online/GetScoresRequest.h"
#include "online/WebserverManager.h"
#include "scenario/ScenarioManager.h"
#include "ui/ScoreBoardPopulator.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::HighScoresMenu, Velmora::Menu, "Velmora.HighScoresMenu") {
    type.Field("selectedScenarioIndex", &HighScoresMenu::selectedScenarioIndex)
        .Field("version", &HighScoresMenu::version)
        .Field("currentPage", &HighScoresMenu::currentPage)
        .Field("resultsPerPage", &HighScoresMenu::resultsPerPage)
        .Field("scoreBoardPopulator", &HighScoresMenu::scoreBoardPopulator)
        .Field("versionsDropdown", &HighScoresMenu::versionsDropdown)
        .Method("ReportChosenScenario", &HighScoresMenu::ReportChosenScenario)
        .Method("ReportVersion", &HighScoresMenu::ReportVersion)
        .Method("RefreshScores", &HighScoresMenu::RefreshScores);
}

void HighScoresMenu::open(bool playSound) {
    const auto& catalogue = ScenarioManager::allScenarios;
    // With an empty catalogue neither the names nor the index are recorded, so a later opening
    // still asks for the scores.
    if (!catalogue.empty()) {
        if (!scenarioNames) {
            scenarioNames.emplace();
            for (const ScenarioManifestItem& item : catalogue)
                scenarioNames->push_back(item.scenarioName);
        }
        // The old index starts at -1 and the selected one at 0, so the first opening with a
        // catalogue sends a request even if nothing was chosen.
        if (selectedScenarioIndex != oldSelectedScenarioIndex) {
            // Recorded whether or not the request can be sent; reopening with the same scenario
            // does not ask again, but RefreshScores does.
            oldSelectedScenarioIndex = selectedScenarioIndex;
            RequestScores();
        }
    }
    Menu::open(playSound);
}

void HighScoresMenu::close(bool playSound, bool immediately) {
    Menu::close(playSound, immediately);
}

void HighScoresMenu::ReportChosenScenario(std::int32_t index) {
    selectedScenarioIndex = index;
    // A version belongs to the previous scenario, so it is cleared to ask for every version, and
    // the flag lets the answer rebuild the list.
    checkVersions = true;
    version.clear();
}

void HighScoresMenu::ReportVersion(std::int32_t v) {
    // The next page will hold just the chosen version. Refilling from it would shrink the list to
    // that single entry.
    checkVersions = false;
    Engine::Dropdown* list = versionsDropdown.Get();
    if (!list) {
        Engine::Log::Error("HighScoresMenu::No versionsDropdown set.");
        return;
    }
    if (v < 0 || static_cast<std::size_t>(v) >= list->options.size()) {
        Engine::Log::Error("HighScoresMenu::ReportVersion::No version option " + std::to_string(v));
        return;
    }
    // The option's text itself is the version sent, and it takes effect with the next request.
    version = list->options[static_cast<std::size_t>(v)].text;
}

void HighScoresMenu::RefreshScores() {
    RequestScores();
}

void HighScoresMenu::ReportScoresReceived() {
    ScoreBoardPopulator* board = scoreBoardPopulator.Get();
    if (!board || !getScoresRequest) return;
    board->PopulateBoard(getScoresRequest->highScores);
    // The flag stays set, so further pages keep refilling the list until a version is chosen.
    if (checkVersions && versionsDropdown) RefillVersions();
}

void HighScoresMenu::RequestScores() {
    // The names are missing until the menu has been opened with a catalogue, so a refresh before
    // that ends here.
    if (!scenarioNames || selectedScenarioIndex < 0 ||
        static_cast<std::size_t>(selectedScenarioIndex) >= scenarioNames->size()) {
        Engine::Log::Error("HighScoresMenu::RequestScores::No scenario at index " +
                           std::to_string(selectedScenarioIndex));
        return;
    }
    WebserverManager* webserver = Globals::webserverManager.Get();
    if (!webserver) {
        Engine::Log::Error("HighScoresMenu::RequestScores::No web server manager; no scores asked for.");
        return;
    }
    // Stored before it is run, because the callback reads the rows through this member.
    getScoresRequest =
        GetScoresRequest::Create(webserver->ApiCallBaseUrl(), webserver->simulationID,
                                 (*scenarioNames)[static_cast<std::size_t>(selectedScenarioIndex)], version,
                                 resultsPerPage, currentPage, [self = Engine::Ref<HighScoresMenu>(this)] {
                                     // The answer may arrive after the menu is gone, so the
                                     // callback holds a reference it can test instead of a bare
                                     // `this`.
                                     if (HighScoresMenu* menu = self.Get()) menu->ReportScoresReceived();
                                 });
    WebserverManager::RunWebRequest(getScoresRequest);
}

// Only the versions on this page, in the order they first occur.
void HighScoresMenu::RefillVersions() {
    // Rows with versions 1.2, 1.0, 1.2 give the list 1.2, 1.0.
    std::vector<std::string> versions;
    // The request and the dropdown are used unchecked here; ReportScoresReceived, the caller, has
    // tested both.
    for (const HighScore& row : getScoresRequest->highScores)
        if (std::find(versions.begin(), versions.end(), row.scenario_version) == versions.end())
            versions.push_back(row.scenario_version);
    versionsDropdown->ClearOptions();
    versionsDropdown->AddOptions(versions);
}

} // namespace Velmora
