/*
 * Runs the scenario browser against small hand-made catalogues and checks what it lists. A test
 * puts entries into the static ScenarioManager::allScenarios, applies filters to a
 * LoadScenarioMenu, and reads back either the filtered names or the row objects built from them.
 * The catalogue has to be in place before filtering, and the tests that inspect rows or page
 * buttons call Step() first. The setters for source, moderation, rating and search term filter by
 * themselves, while Filter() starts a run explicitly.
 */
#include "engine/ui/Outline.h"
#include "support/EngineTest.h"
#include "ui/RegionSettingsMenu.h"
#include "ui/ScenarioBrowserFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Velmora;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class ScenarioBrowserTest : public Testing::ScenarioBrowserFixture<Testing::EngineTest> {
protected:
    // Catalogue order; each entry differs from "Ward Round" where a filter can tell them apart.
    void UseSmallCatalogue() {
        ScenarioManifestItem ward = Entry("Ward Round");
        ward.desc = "Night shift handover";
        ward.authors = "Dr Ames";
        ward.difficulty = 1;

        // Clinic's moderated version, 6, differs from its latest, 7, so it counts as moderated in
        // a previous version but not in the current one. Its rating of 3 sits on the boundary that
        // SetRating(3) must exclude.
        ScenarioManifestItem clinic = Entry("Clinic");
        clinic.region = "nz";
        clinic.language = "fr";
        clinic.rating = 3;
        clinic.difficulty = 2;
        clinic.role = 2;
        clinic.latest_simv_id = "7";
        clinic.latest_moderated_simv_id = "6";

        // Neither version id: never the moderated current version.
        ScenarioManifestItem draft = Entry("Draft");
        // The high rating would let Draft pass the rating filter, so its absence from that case is
        // due to moderation alone.
        draft.rating = 5;
        draft.latest_simv_id.clear();
        draft.latest_moderated_simv_id.clear();

        // Unrated, as every new scenario is: listed unless a rating is asked for.
        ScenarioManifestItem legacy = Entry("Legacy");
        legacy.rating = 0;
        legacy.latest_simv_id.clear();
        legacy.latest_moderated_simv_id = "4";

        // Home Visit is local and has no version ids, so the default moderation filter drops it
        // whatever the source.
        ScenarioManifestItem home = Entry("Home Visit");
        home.local = true;
        home.latest_simv_id.clear();
        home.latest_moderated_simv_id.clear();
        home.sims_id.clear();

        ScenarioManager::allScenarios = {ward, clinic, draft, legacy, home};
    }

    // Names count from zero, so a catalogue of 41 ends with "Scenario 40"; a count of 0 leaves the
    // catalogue empty.
    void UseCatalogueOf(int count) {
        ScenarioManager::allScenarios.clear();
        for (int i = 0; i < count; ++i)
            ScenarioManager::allScenarios.push_back(Entry("Scenario " + std::to_string(i)));
    }

    // Reads the grid afresh on each call and returns an empty list when there is no pagination
    // grid.
    std::vector<Engine::Transform*> PageButtons() const {
        std::vector<Engine::Transform*> buttons;
        if (Engine::Transform* grid = Pagination())
            for (int i = 0; i < grid->childCount(); ++i)
                buttons.push_back(grid->GetChild(i));
        return buttons;
    }
};

// The text in what names the menu object and labels a failure; choose runs before Filter(), and
// listed is compared in order.
struct FilterCase {
    const char* what;
    std::function<void(LoadScenarioMenu&)> choose;
    std::vector<std::string> listed;
};

TEST_F(ScenarioBrowserTest, EachFilterKeepsTheMatchingEntriesInCatalogueOrder) {
    UseSmallCatalogue();
    RegionSettingsMenu::regions = {"au", "nz"};
    // Difficulty and role choices are one above the stored value: choice 3 finds Clinic's 2.
    // Regions are indexes into the list above, so 1 is "nz" and 2, equal to its size, restricts
    // nothing. The search term is not trimmed: "round " misses "Ward Round", which has no blank at
    // its end, yet a term of blanks alone restricts nothing.
    const std::vector<FilterCase> cases = {
        {"defaults: online, with a moderated version", [](auto&) {}, {"Ward Round", "Clinic", "Legacy"}},
        {"rated above 3 only", [](auto& m) { m.SetRating(3); }, {"Ward Round"}},
        {"local only",
         [](auto& m) {
             m.SetSource(LoadScenarioMenu::LocalOnly);
             m.SetModeration(LoadScenarioMenu::Everthing);
         },
         {"Home Visit"}},
        {"everything",
         [](auto& m) {
             m.SetSource(LoadScenarioMenu::OnlineOrLocal);
             m.SetModeration(LoadScenarioMenu::Everthing);
         },
         {"Ward Round", "Clinic", "Draft", "Legacy", "Home Visit"}},
        {"current version moderated",
         [](auto& m) { m.SetModeration(LoadScenarioMenu::CurrentOnly); },
         {"Ward Round"}},
        {"previous version moderated",
         [](auto& m) { m.SetModeration(LoadScenarioMenu::PreviousOnly); },
         {"Clinic", "Legacy"}},
        {"unmoderated", [](auto& m) { m.SetModeration(LoadScenarioMenu::UnmoderatedOnly); }, {"Draft"}},
        {"difficulty choice 3 is level 2", [](auto& m) { m.SetDifficulty(3); }, {"Clinic"}},
        {"difficulty choice 0 is any",
         [](auto& m) {
             // A narrowing choice comes first, so that 0 is shown to lift a filter and not merely
             // to match the initial state.
             m.SetDifficulty(3);
             m.SetDifficulty(0);
         },
         {"Ward Round", "Clinic", "Legacy"}},
        {"role choice 3 is role 2", [](auto& m) { m.SetRole(3); }, {"Clinic"}},
        {"second region", [](auto& m) { m.SetRegion(1); }, {"Clinic"}},
        {"a region past the list is all",
         [](auto& m) {
             m.SetRegion(1);
             m.SetRegion(2);
         },
         {"Ward Round", "Clinic", "Legacy"}},
        {"language", [](auto& m) { m.selectedLanguage = "fr"; }, {"Clinic"}},
        {"search in authors, any case", [](auto& m) { m.SetSearchTerm("AMES"); }, {"Ward Round"}},
        {"search in description", [](auto& m) { m.SetSearchTerm("handover"); }, {"Ward Round"}},
        {"search in folder name", [](auto& m) { m.SetSearchTerm("clinic_fr_nz"); }, {"Clinic"}},
        {"a trailing blank is searched for", [](auto& m) { m.SetSearchTerm("round "); }, {}},
        {"blanks only search for nothing",
         [](auto& m) { m.SetSearchTerm("   "); },
         {"Ward Round", "Clinic", "Legacy"}},
    };
    for (const FilterCase& c : cases) {
        // A new menu per case keeps one case's choices out of the next.
        auto* menu = Engine::GameObject::Create(c.what)->AddComponent<LoadScenarioMenu>();
        c.choose(*menu);
        // The language case assigns a field instead of calling a setter, so this call is what
        // applies it.
        menu->Filter();
        EXPECT_THAT(FilteredNames(menu), ElementsAreArray(c.listed)) << c.what;
    }
}

TEST_F(ScenarioBrowserTest, AChoiceOutsideItsEnumerationResetsTheFilterWithoutFilteringAgain) {
    UseSmallCatalogue();
    browser->SetSource(LoadScenarioMenu::LocalOnly);
    browser->SetModeration(LoadScenarioMenu::UnmoderatedOnly);
    ASSERT_THAT(FilteredNames(), ElementsAre("Home Visit"));

    // Both values lie outside their enumerations. Had the first reset filtered again,
    // OnlineOrLocal with UnmoderatedOnly would have listed Draft as well. The unchanged "Home
    // Visit" shows that the fields were reset and the old result kept.
    browser->SetSource(3);
    browser->SetModeration(-1);
    EXPECT_EQ(browser->selectedSource, LoadScenarioMenu::OnlineOrLocal);
    EXPECT_EQ(browser->selectedModerationLevel, LoadScenarioMenu::CurrentOrPrevious);
    EXPECT_THAT(FilteredNames(), ElementsAre("Home Visit"));
}

TEST_F(ScenarioBrowserTest, PagesHoldTwentyRowsWithOneButtonPerPage) {
    // 40 fills two pages exactly and must not add an empty third, 41 spills one row onto a third
    // page, and 5 needs a single page. The same browser serves all three counts, so rows and
    // buttons left from the previous pass would spoil the next one's sizes.
    for (const auto& [count, pages] : {std::pair{40, 2}, std::pair{41, 3}, std::pair{5, 1}}) {
        UseCatalogueOf(count);
        browser->Filter();
        Step();
        EXPECT_EQ(PageButtons().size(), static_cast<std::size_t>(pages)) << count;
        // ListedNames() includes the pagination grid, hence the extra one: 41 entries give 20 + 1
        // = 21 names, 5 give 6.
        EXPECT_EQ(ListedNames().size(), static_cast<std::size_t>(std::min(count, 20) + 1))
            << "rows and the grid";
    }
    EXPECT_EQ(PageButtons().front()->Find("Text")->GetComponent<Engine::Text>()->text, "1");
}

TEST_F(ScenarioBrowserTest, PressingAPageButtonShowsThatPageHighlighted) {
    UseCatalogueOf(41);
    browser->Filter();
    Step();
    // Index 2 is the third page, which holds what is left after two pages of twenty: 41 - 40 = 1
    // row.
    PageButtons()[2]->GetComponent<Engine::Button>()->onClick.Invoke();
    Step();
    EXPECT_THAT(ListedNames(), ElementsAre("Scenario 40", "Pagination"));
    ASSERT_EQ(populator->paginationButtonHighlights.size(), 3u);
    std::vector<bool> lit;
    for (Engine::Transform* button : PageButtons())
        lit.push_back(button->GetComponent<Engine::Outline>()->enabled());
    EXPECT_THAT(lit, ElementsAre(false, false, true));

    // Filtering again returns to the first page.
    browser->SetRating(1);
    Step();
    EXPECT_EQ(populator->currentPage, 0);
    EXPECT_EQ(ListedNames().front(), "Scenario 0");
}

TEST_F(ScenarioBrowserTest, NothingMatchingShowsTheNoticeAndNoPageButtons) {
    UseCatalogueOf(3);
    browser->Filter();
    // The first Filter() had three matches, so the notice must replace their rows and the grid.
    browser->SetSearchTerm("no such scenario");
    Step();
    EXPECT_THAT(ListedNames(), ElementsAre("No Scenarios Found"));
}

TEST_F(ScenarioBrowserTest, ARowShowsTheEntryAndItsRatingAsFiveStars) {
    ScenarioManifestItem entry = Entry("Wound Care");
    // A rating of 2.5 gives three gold stars, the half counting as a whole one.
    entry.rating = 2.5f;
    entry.version = 1.5f;
    entry.region = "uk";
    entry.authors = "R. Ng";
    ScenarioManager::allScenarios = {entry};
    browser->Filter();
    Step();

    Engine::Transform& shown = *list->transform().GetChild(0);
    const auto text = [&](const char* path) { return shown.Find(path)->GetComponent<Engine::Text>()->text; };
    EXPECT_EQ(text("HeaderLine/ScenarioVersion"), "1.5");
    EXPECT_EQ(text("HeaderLine/ScenarioRegion"), "uk");
    EXPECT_EQ(text("ExpandingLine/AuthorGroup/ScenarioAuthors"), "R. Ng");
    std::vector<std::string> stars;
    Engine::Transform* rating = shown.Find("HeaderLine/Rating");
    for (int i = 0; i < rating->childCount(); ++i)
        stars.push_back(rating->GetChild(i)->gameObject().name);
    EXPECT_THAT(stars, ElementsAre("Gold Star", "Gold Star", "Gold Star", "Silver Star", "Silver Star"));
}

TEST_F(ScenarioBrowserTest, ARowWithoutAStartButtonIsReported) {
    // The component is destroyed at once, so it is gone before Filter() runs; the
    // LoadScenarioButton object itself stays. The report is expected from Filter() without a
    // Step().
    Engine::Object::DestroyImmediate(
        row->transform().Find("HeaderLine/LoadScenarioButton")->GetComponent<Engine::Button>());
    ScenarioManager::allScenarios = {Entry("Triage")};
    browser->Filter();
    EXPECT_TRUE(logs.Contains("PopulateScenarioList::PopulateScenarios::No Load Scenario button found!"));
}

} // namespace
