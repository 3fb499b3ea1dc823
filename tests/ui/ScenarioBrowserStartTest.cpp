/*
 * Follows two buttons of a browser row to their effect: the start button leaves edit mode and
 * loads the row's scenario, the share button fills a text box with links or reports an error. The
 * browser fixture is stacked on the loading fixture, which supplies the scenario object and the
 * checks on loading. Each test sets ScenarioManager::allScenarios, lets the menu filter, then
 * clicks through onClick.Invoke().
 */
#include "core/SafeLocalize.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "online/WebserverManager.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioLoadingFixture.h"
#include "ui/CopyableTextfieldBox.h"
#include "ui/ScenarioBrowserFixture.h"

namespace {

using Velmora::Scenario;

class ScenarioBrowserStartTest : public Testing::ScenarioBrowserFixture<Testing::ScenarioLoadingFixture> {};

// The service whose host serves the browser build that share links name.
class ServiceAtExample : public Velmora::WebserverManager {
public:
    // Ends in a slash; the expected web link continues with webgl right behind it.
    std::string ProductionServerUrl() const override { return "https://service.example/"; }
};

TEST_F(ScenarioBrowserStartTest, ARowsStartButtonLeavesEditModeAndLoadsItsOwnEntry) {
    Velmora::ScenarioManifestItem entry = AddLocalScenario("Shop Visit", "Shop");
    entry.latest_moderated_simv_id = "3";
    Velmora::ScenarioManager::allScenarios = {entry};
    browser->SetSource(Velmora::LoadScenarioMenu::LocalOnly);
    Scenario::editMode = true;

    // Fetched before the search below takes the row off the list. No frame may run until the
    // click, as removed rows are destroyed at the frame's end.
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

TEST_F(ScenarioBrowserStartTest, ARowsShareLinkShowsTheLinksOfItsIdOrSaysItCannotBeShared) {
    Engine::GameObject* box = Engine::Object::Instantiate(*Engine::Template::Find("Copyable Text Box"),
                                                          &browser->gameObject().transform());
    // Has to be in place before the first share click, since the web link is built from this
    // service's address.
    Velmora::Globals::webserverManager = scenario->gameObject().AddComponent<ServiceAtExample>();
    Engine::Transform* authors = row->transform().Find("ExpandingLine/AuthorGroup");
    // Added to the row template before an entry is listed, so each row copied from it carries the
    // button.
    Child(authors->gameObject(), "ShareLink")->AddComponent<Engine::Button>();
    Step();
    Velmora::ScenarioManifestItem published = Entry("Shop Visit");
    published.sims_id = "42";
    Velmora::ScenarioManifestItem unpublished = Entry("Draft");
    unpublished.sims_id = "";
    const auto share = [&](const Velmora::ScenarioManifestItem& entry) {
        Velmora::ScenarioManager::allScenarios = {entry};
        // Old and new rows have the same object name; without the step after this, Find could
        // return the button of the previous entry.
        browser->Filter();
        Step(); // the earlier rows go at the end of the frame
        list->transform()
            .Find("Scenario Item/ExpandingLine/AuthorGroup/ShareLink")
            ->GetComponent<Engine::Button>()
            ->onClick.Invoke();
    };

    share(published);
    auto* copyable = box->GetComponentInChildren<Velmora::CopyableTextfieldBox>(true);
    ASSERT_NE(copyable, nullptr);
    EXPECT_EQ(copyable->inputField->text(),
              "<a href='calyra://?scenarioID=42'>Load scenario in Calyra</a>\n"
              "<a href='https://service.example/webgl?scenarioID=42'>Load scenario in Web Browser</a>\n");

    share(unpublished);
    // The expected message goes through SafeLocalize too, so the check holds whether the term has
    // a translation or shows its last segment.
    EXPECT_TRUE(Mentions("Displaying Error Message " +
                         Velmora::SafeLocalize::Localize("ErrorMessage/Cannot share this scenario")));
}

} // namespace
