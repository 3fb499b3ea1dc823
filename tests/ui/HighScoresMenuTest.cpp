/*
 * Checks when the high-score screen asks for a page of scores and how the answer fills the rows
 * and the list of versions. Choosing a scenario or a version only records the choice; a request
 * goes out when the menu opens with another scenario or when a refresh is called. The tests store
 * scores first, fill the static scenario catalogue, open the menu, run the request to its end and
 * then read the texts back from the canvas. The last test uses the board alone, without the menu.
 */
#include "ui/Calyra/HighScoresMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "online/GetScoresRequest.h"
#include "online/HighScoresFixture.h"
#include "scenario/ScenarioManager.h"
#include "ui/ScoreBoardPopulator.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Testing {
namespace {

using ::testing::ElementsAre;

// The high-score screen as the main menu holds it, asking the local service for its pages.
class HighScoresMenuTest : public HighScoresFixture {
protected:
    HighScoresMenuTest() {
        const Engine::Template* stored = Engine::Template::Find("High Scores Menu");
        // The fatal form returns from its function and cannot be used in a constructor. A missing
        // template leaves `menu` null, so the tests that use it assert on it first.
        EXPECT_NE(stored, nullptr);
        if (stored) menu = Engine::Object::Instantiate(*stored)->GetComponent<Calyra::HighScoresMenu>();
        Step();
    }

    // Appends to the shared catalogue and clears nothing. The position of a name is the index that
    // ReportChosenScenario takes.
    static void ListCatalogue(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            Velmora::ScenarioManifestItem item;
            item.scenarioName = name;
            Velmora::ScenarioManager::allScenarios.push_back(item);
        }
    }

    void OpenAndWait() {
        menu->open(false);
        WaitForPage();
    }
    void WaitForPage() {
        // There is no request when the menu had nothing to ask for. The step afterwards gives the
        // screen a frame to take in the result before the rows are read.
        if (menu->getScoresRequest) RunUntilFinished(*menu->getScoresRequest);
        Step();
    }

    Engine::Transform& Panel() const { return *menu->canvasUI->transform().Find("Panel"); }
    // Each row's "Player|Version|Region|Score".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        Engine::Transform& list = *Panel().Find("Rows");
        for (int i = 0; i < list.childCount(); ++i) {
            Engine::Transform& row = *list.GetChild(i);
            // Rows of an earlier page remain children until their destruction is carried out, and
            // would otherwise be counted with the new ones.
            if (row.gameObject().destroyPending()) continue;
            const auto text = [&](const char* name) {
                return row.Find(name)->GetComponent<Engine::Text>()->text;
            };
            rows.push_back(text("Player") + "|" + text("Version") + "|" + text("Region") + "|" +
                           text("Score"));
        }
        return rows;
    }
    std::vector<std::string> Versions() const {
        std::vector<std::string> versions;
        for (const auto& option : menu->versionsDropdown->options)
            versions.push_back(option.text);
        return versions;
    }

    Calyra::HighScoresMenu* menu = nullptr;
};

TEST_F(HighScoresMenuTest, OpeningAsksOnlyWhenAnotherScenarioWasChosen) {
    ASSERT_NE(menu, nullptr);
    StoreAnonymousScore("Sample Pharmacy_en_au", 30);
    StoreAnonymousScore("Sample Pharmacy_fr_au", 55);
    StoreAnonymousScore("Cough Advice_en_au", 80);
    ListCatalogue({"Sample Pharmacy", "Cough Advice"});

    // No scenario has been chosen, so the first name in the catalogue is asked for. Its two
    // folders share one board, highest score first, and differ in version: 3 for the French one,
    // 3.5 for the English one. The player column is empty for anonymous scores.
    OpenAndWait();
    EXPECT_EQ(ScoreRequestsSent(), 1);
    EXPECT_THAT(Rows(), ElementsAre("|3|/|55", "|3.5|/|30"));
    EXPECT_TRUE(menu->canvasUI->activeSelf());

    menu->close(false, true);
    OpenAndWait();
    EXPECT_EQ(ScoreRequestsSent(), 1) << "the same scenario is not asked for again";

    // The catalogue's names were taken once; a later catalogue does not change them.
    Velmora::ScenarioManager::allScenarios.clear();
    ListCatalogue({"Cough Advice", "Sample Pharmacy"});
    // Index 1 still means "Cough Advice" from the first catalogue, as the row with 80 points
    // confirms; in the new order it would be "Sample Pharmacy".
    menu->ReportChosenScenario(1);
    EXPECT_EQ(ScoreRequestsSent(), 1) << "choosing sends nothing by itself";
    menu->close(false, true);
    OpenAndWait();
    EXPECT_EQ(ScoreRequestsSent(), 2);
    EXPECT_THAT(Rows(), ElementsAre("|1|/|80"));
}

TEST_F(HighScoresMenuTest, AChosenScenariosFirstPageFillsTheVersionsAndAChosenVersionNarrowsTheBoard) {
    ASSERT_NE(menu, nullptr);
    // Version 3 occurs twice, at 90 and 50 points, with 3.5 between them at 70, so the list of
    // versions must drop the repeat and keep the order.
    for (const auto& [folder, score] : std::initializer_list<std::pair<const char*, int>>{
             {"Sample Pharmacy_fr_au", 90}, {"Sample Pharmacy_en_au", 70}, {"Sample Pharmacy_fr_au", 50}})
        StoreAnonymousScore(folder, score);
    ListCatalogue({"Sample Pharmacy"});

    menu->ReportChosenScenario(0);
    OpenAndWait();
    EXPECT_THAT(Versions(), ElementsAre("3", "3.5")) << "in the order they first occur on the page";

    menu->ReportVersion(1);
    EXPECT_EQ(menu->version, "3.5");
    // Reporting the version sent nothing; this call asks for the narrowed page, which holds just
    // the row with 70 points.
    menu->RefreshScores();
    WaitForPage();
    EXPECT_THAT(Rows(), ElementsAre("|3.5|/|70"));
    EXPECT_THAT(Versions(), ElementsAre("3", "3.5")) << "after a version is chosen the list stays";

    // The list has two options, so 2 is the first index past its end.
    menu->ReportVersion(2);
    EXPECT_EQ(menu->version, "3.5") << "an option the list does not have changes nothing";
    menu->versionsDropdown = nullptr;
    menu->ReportVersion(0);
    EXPECT_TRUE(Logged("HighScoresMenu::No versionsDropdown set."));
    EXPECT_EQ(menu->version, "3.5");
}

TEST_F(HighScoresMenuTest, NothingIsAskedWithoutAScenarioAndAFailedPageKeepsTheBoard) {
    ASSERT_NE(menu, nullptr);
    // An empty catalogue is not kept: the names added further down are picked up at the next
    // opening.
    OpenAndWait();
    EXPECT_EQ(ScoreRequestsSent(), 0) << "an empty catalogue";
    EXPECT_TRUE(menu->canvasUI->activeSelf());

    StoreAnonymousScore("Cough Advice_en_au", 60);
    ListCatalogue({"Cough Advice"});
    menu->close(false, true);
    OpenAndWait();
    ASSERT_THAT(Rows(), ElementsAre("|1|/|60"));

    // Only index 0 exists. The refresh sends nothing, and the count stays at the one request of
    // the earlier opening.
    menu->ReportChosenScenario(4);
    menu->RefreshScores();
    EXPECT_EQ(ScoreRequestsSent(), 1) << "no scenario at that index";

    menu->ReportChosenScenario(0);
    // With this number the service answers with status 412. The row loaded before must survive, so
    // the board may not be emptied when a request starts or fails.
    webserver->simulationID = 99;
    menu->RefreshScores();
    WaitForPage();
    EXPECT_EQ(menu->getScoresRequest->status, 412);
    EXPECT_THAT(Rows(), ElementsAre("|1|/|60"));
}

TEST_F(HighScoresMenuTest, ABoardWithoutARowTemplateSaysSoAndStaysEmpty) {
    auto* holder = Engine::GameObject::Create("Board");
    auto* board = holder->AddComponent<Velmora::ScoreBoardPopulator>();
    Step();
    EXPECT_TRUE(AnyLineContains("No row template set"));
    // Without a template no row can be copied, so a full entry adds no child to the holder.
    board->PopulateBoard({{"Oceania", "Perth", "3", "Ada", "", "7"}});
    EXPECT_EQ(holder->transform().childCount(), 0);
}

} // namespace
} // namespace Testing
