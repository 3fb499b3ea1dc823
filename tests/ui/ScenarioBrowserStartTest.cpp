#include "scenario/Scenario.h"
#include "scenario/ScenarioLoadingFixture.h"
#include "ui/ScenarioBrowserFixture.h"

namespace {

using Velmora::Scenario;

class ScenarioBrowserStartTest : public Testing::ScenarioBrowserFixture<Testing::ScenarioLoadingFixture> {};

TEST_F(ScenarioBrowserStartTest, ARowsStartButtonLeavesEditModeAndLoadsItsOwnEntry) {
    Velmora::ScenarioManifestItem entry = AddLocalScenario("Shop Visit", "Shop");
    entry.latest_moderated_simv_id = "3";
    Velmora::ScenarioManager::allScenarios = {entry};
    browser->SetSource(Velmora::LoadScenarioMenu::LocalOnly);
    Scenario::editMode = true;

    auto* start =
        list->transform().Find("Scenario Item/HeaderLine/LoadScenarioButton")->GetComponent<Engine::Button>();
    // The row's copy outlives the list it came from.
    browser->SetSearchTerm("no such scenario");
    Velmora::ScenarioManager::allScenarios.clear();
    start->onClick.Invoke();

    EXPECT_FALSE(Scenario::editMode);
    EXPECT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_EQ(scenario->scenarioManifestItem.scenarioName, "Shop Visit");
    EXPECT_EQ(loadedScenes.back(), "Shop");
}

} // namespace
