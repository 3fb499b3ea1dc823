#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Dropdown;
}

namespace Velmora {

class GetScoresRequest;
class ScoreBoardPopulator;

// One page of a catalogue scenario's high scores, optionally of one version. Opening asks for the
// scores only when another scenario was chosen since; the refresh control asks again.
class HighScoresMenu : public Menu {
public:
    std::int32_t selectedScenarioIndex = 0;
    // The index whose scores were last asked for on opening.
    std::int32_t oldSelectedScenarioIndex = -1;
    // Empty: every version.
    std::string version;
    std::shared_ptr<GetScoresRequest> getScoresRequest;
    std::int32_t currentPage = 1;
    std::int32_t resultsPerPage = 10;
    // The catalogue's names in catalogue order, taken on the first opening with a catalogue.
    std::optional<std::vector<std::string>> scenarioNames;
    Engine::Ref<ScoreBoardPopulator> scoreBoardPopulator;
    Engine::Ref<Engine::Dropdown> versionsDropdown;
    // While set, the next page refills the versions list.
    bool checkVersions = false;

    void open(bool playSound) override;
    void close(bool playSound, bool immediately) override;

    void ReportChosenScenario(std::int32_t index);
    void ReportVersion(std::int32_t v);
    void RefreshScores();
    void ReportScoresReceived();

private:
    // Nothing is sent for an index outside the names or without a web server manager.
    void RequestScores();
    void RefillVersions();
};

} // namespace Velmora
