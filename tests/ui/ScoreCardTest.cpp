/*
 * Opens the score card on a Scenario filled with score events and checks the rows, summary, grade,
 * tune and the way back to the main menu. The main fixture builds the card from its stored
 * template and publishes a Scenario through Globals::scenario, whose events and maximum the card
 * shows. Tests record events before opening, and call Step() before reading the card's texts or
 * rows. Static members such as loadScenarioID and lastTune hold the follow-up and the tune outside
 * the card object.
 */
#include "core/GameSounds.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "ui/PharmacyScoreCardMenu.h"
#include "ui/ScoreCardMenu.h"
#include "ui/ScoreCardPopulator.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;
using ::testing::ElementsAre;

namespace {

class ScoreCardTest : public Testing::EngineTest {
protected:
    ScoreCardTest() {
        // Fatal assertions cannot be used in a constructor, so a missing template is recorded here
        // and card stays null; the ASSERT_NE at the start of several tests stops them in that
        // case.
        const Engine::Template* stored = Engine::Template::Find("Score Card Menu");
        EXPECT_NE(stored, nullptr);
        if (stored) card = Engine::Object::Instantiate(*stored)->GetComponent<ScoreCardMenu>();
        auto* holder = GameObject::Create("Managers");
        scenario = holder->AddComponent<Scenario>();
        Globals::scenario = scenario;
        Step();
    }
    // The world is released here, before the base class's own members are destroyed; card and
    // scenario must not be used after this.
    ~ScoreCardTest() override { world.reset(); }

    Engine::Transform& Panel() const { return *card->canvasUI->transform().Find("Panel"); }
    std::string TextOf(std::string_view path) const {
        return Panel().Find(path)->GetComponent<Engine::Text>()->text;
    }
    // Each row's "Action|Feedback|Score", or the object's name for other rows.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        Engine::Transform& list = *Panel().Find("Rows");
        for (int i = 0; i < list.childCount(); ++i) {
            Engine::Transform& row = *list.GetChild(i);
            const auto text = [&](const char* name) {
                return row.Find(name)->GetComponent<Engine::Text>()->text;
            };
            // The "Action" child tells a score row from others. It is checked first because text()
            // dereferences whatever it finds.
            rows.push_back(row.Find("Action") ? text("Action") + "|" + text("Feedback") + "|" + text("Score")
                                              : row.gameObject().name);
        }
        return rows;
    }

    ScoreCardMenu* card = nullptr;
    Scenario* scenario = nullptr;
};

TEST_F(ScoreCardTest, RowsFollowTheRecordOrderAndTheSummaryShowsPointsPercentageGradeAndTime) {
    ASSERT_NE(card, nullptr);
    scenario->maxScore = 10;
    // The arguments are score, feedback and action, while Rows() puts the action first. The total
    // is 5 - 2 = 3, which is 30% of 10.
    scenario->AddScoreEvent(5, "Washed hands first", "Hand hygiene");
    scenario->AddScoreEvent(-2, "Skipped the allergy check", "Dispensing");
    Scenario::startTime = 10.f;
    Scenario::endTime = 10.f + 3725.f; // 1 h 2 min 5 s
    card->open(false);
    Step();

    EXPECT_EQ(card->total, 3);
    EXPECT_THAT(Rows(),
                ElementsAre("Hand hygiene|Washed hands first|5", "Dispensing|Skipped the allergy check|-2"));
    EXPECT_EQ(TextOf("Summary/Points"), "3 / 10");
    EXPECT_EQ(TextOf("Summary/Percentage"), "30%");
    EXPECT_EQ(TextOf("Summary/OverallMark"), "F");
    // Whole hours are dropped: 3725 s leaves 125 s past the hour, shown as 02:05.
    EXPECT_EQ(TextOf("Summary/TimeTaken"), "02:05");
    // This test sets no follow-up scenario, so there is nothing to continue to.
    EXPECT_FALSE(Panel().Find("Buttons/Continue")->gameObject().activeSelf());

    // Each opening rebuilds the rows from the scenario's events as they now stand.
    scenario->AddScoreEvent(4, "Counselled the patient", "Counselling");
    card->open(false);
    Step();
    EXPECT_EQ(Rows().size(), 3u);
    // The total is computed anew, 5 - 2 + 4 = 7; adding the events to the earlier 3 would have
    // given 10.
    EXPECT_EQ(TextOf("Summary/Points"), "7 / 10");
}

TEST_F(ScoreCardTest, PercentageRoundsHalvesToEvenAndGradesFollowTheTable) {
    struct Case {
        std::int32_t total, max;
        std::int64_t percent;
        const char* grade;
    };
    // Exact halves go to the even neighbour: 189 of 200 is 94.5 and gives 94, while 7 of 8 is 87.5
    // and gives 88. Other fractions go to the nearest whole number, so 3 of 16, 18.75, gives 19
    // and just misses the F that starts at 20. A maximum of zero or below gives 0 percent.
    const Case cases[] = {
        {189, 200, 94, "Score Card/Grades/A"},
        {7, 8, 88, "Score Card/Grades/B plus"},
        {19, 20, 95, "Score Card/Grades/A plus"},
        {20, 20, 100, "Score Card/Grades/Perfect"},
        {25, 20, 125, "Score Card/Grades/Perfect"},
        {1, 3, 33, "Score Card/Grades/F"},
        {1, 5, 20, "Score Card/Grades/F"},
        {3, 16, 19, "Score Card/Grades/F minus"},
        {11, 20, 55, "Score Card/Grades/D"},
        {13, 20, 65, "Score Card/Grades/C"},
        {15, 20, 75, "Score Card/Grades/B"},
        {-3, 10, -30, "Score Card/Grades/F minus minus"},
        {-3, 0, 0, "Score Card/Grades/F minus minus"},
        {0, 0, 0, "Score Card/Grades/F minus"},
        {5, -4, 0, "Score Card/Grades/F minus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " of " + std::to_string(c.max));
        const std::int64_t p = ScoreCardPopulator::PercentageOf(c.total, c.max);
        EXPECT_EQ(p, c.percent);
        // The grade needs the total as well as the percentage: -3 of 0 and 0 of 0 both give 0
        // percent, but the negative total gets "F minus minus" and the zero one "F minus".
        EXPECT_EQ(ScoreCardPopulator::GradeTerm(c.total, p), c.grade);
    }
    EXPECT_EQ(ScoreCardPopulator::TimeTakenText(3725.f), "02:05");
    // Fractions of a second are cut off, not rounded: 59.9 stays at 59.
    EXPECT_EQ(ScoreCardPopulator::TimeTakenText(59.9f), "00:59");
}

TEST_F(ScoreCardTest, ANegativeTotalShowsItsNegativePercentage) {
    ASSERT_NE(card, nullptr);
    scenario->maxScore = 10;
    scenario->AddScoreEvent(-3, "Gave the wrong dose", "Dispensing");
    card->open(false);
    Step();
    EXPECT_EQ(TextOf("Summary/Percentage"), "-30%");
    EXPECT_EQ(TextOf("Summary/OverallMark"), "F--");
    // The summary text shows the negative figure, but the percentage field is held at zero.
    EXPECT_EQ(card->percentage, 0.f);
}

TEST_F(ScoreCardTest, ACardWithoutAPositiveMaximumOpensAtZeroPercent) {
    ASSERT_NE(card, nullptr);
    scenario->maxScore = 0;
    scenario->AddScoreEvent(4, "Greeted the patient", "Greeting");
    card->open(false);
    Step();
    EXPECT_TRUE(card->isOpen);
    EXPECT_EQ(card->percentage, 0.f);
    // The points line shows the real total even though a maximum of 0 allows no percentage. The
    // resulting 0 percent selects the losing tune.
    EXPECT_EQ(TextOf("Summary/Points"), "4 / 0");
    EXPECT_EQ(TextOf("Summary/Percentage"), "0%");
    EXPECT_EQ(ScoreCardMenu::lastTune, "Lose1");
}

TEST_F(ScoreCardTest, TheTuneWinsOnlyAboveEightyPercentAndPlaysOncePerLoad) {
    ASSERT_NE(card, nullptr);
    std::vector<std::string> played;
    // Songs sent to the output are collected here, which checks the playing itself and not just
    // lastTune.
    Velmora::GameSounds::SetOutput({[&](const std::string& song) { played.push_back(song); }, nullptr});
    scenario->maxScore = 10;
    scenario->AddScoreEvent(8, "Checked the prescription", "Dispensing");
    card->open(false);
    EXPECT_EQ(ScoreCardMenu::lastTune, "Lose1") << "exactly 80 % is no win";
    card->open(false);
    EXPECT_EQ(ScoreCardMenu::lastTune, "") << "reopening in the same load plays nothing";

    // ResetForLoad() allows one more tune. The total is then 8 + 1 = 9 of 10, and 90% is above the
    // limit.
    ScoreCardMenu::ResetForLoad();
    scenario->AddScoreEvent(1, "Labelled the bag", "Dispensing");
    card->open(false);
    EXPECT_EQ(ScoreCardMenu::lastTune, "Win1");
    EXPECT_EQ(played, (std::vector<std::string>{"Lose1", "Win1"}));
}

TEST_F(ScoreCardTest, AFollowUpShowsTheContinueButtonAndANoticeAfterTheLastRow) {
    ASSERT_NE(card, nullptr);
    scenario->maxScore = 10;
    // B is recorded before A, so sorting the rows by name would show up as a changed order.
    scenario->AddScoreEvent(2, "B rationale", "B");
    scenario->AddScoreEvent(1, "A rationale", "A");
    // A scenario ID set here makes the card offer a follow-up. No scenario has the ID 12, so
    // ContinueToNext() below ends in the error message.
    ScoreCardMenu::loadScenarioID = 12;
    card->open(false);
    Step();
    EXPECT_TRUE(Panel().Find("Buttons/Continue")->gameObject().activeSelf());
    EXPECT_THAT(Rows(), ElementsAre("B|B rationale|2", "A|A rationale|1", "Follow Up Notice"));

    card->ContinueToNext();
    EXPECT_TRUE(logs.Contains("Displaying Error Message Could not find scenario ID 12"));
}

} // namespace

namespace {

TEST_F(ScoreCardTest, ShowingTheRatingRowUnselectsEveryStar) {
    ASSERT_NE(card, nullptr);
    Engine::Transform& rating = *Panel().Find("Rating");
    // One star is selected beforehand so that the reset has something to undo.
    rating.GetChild(2)->GetComponent<Engine::Image>()->SetSprite("StarSelected");
    // The row sits under the canvas, so the canvas is activated first; switching the row off and
    // on then really shows it anew.
    card->canvasUI->SetActive(true);
    rating.gameObject().SetActive(false);
    rating.gameObject().SetActive(true);
    for (int i = 0; i < rating.childCount(); ++i)
        EXPECT_EQ(rating.GetChild(i)->GetComponent<Engine::Image>()->sprite, "StarUnselected") << i;
}

// The shipped card is the pharmacy one: its Close button and Escape both lead back to the main menu
// once the scenario is over.
TEST_F(ScoreCardTest, TheCloseButtonAndEscapeReturnToTheMainMenu) {
    auto* main = GameObject::Create("Main Menu")->AddComponent<Menu>();
    Menu::mainMenu = main;
    scenario->scenarioEnded = true;
    const std::function<void()> ways[] = {
        [&] { Panel().Find("Buttons/Close")->GetComponent<Engine::Button>()->onClick.Invoke(); },
        [] { Engine::InputInjector::PressKey("escape"); },
    };
    for (const auto& close : ways) {
        card->open(true);
        // Twenty frames of 1/30 s come to about 0.67 s.
        Step(20, 1.f / 30.f); // past the pause that ignores keys after an opening
        close();
        Step(2);
        // Without the release, Escape would still count as held after the pass that pressed it.
        // After the button pass this has nothing to undo.
        Engine::InputInjector::ReleaseKey("escape");
        EXPECT_FALSE(card->isOpen);
        EXPECT_TRUE(main->isOpen);
        EXPECT_EQ(Menu::currentlyOpen.Get(), main);
        // The main menu is closed again so that the next pass cannot find it open from this one.
        main->close(false, true);
    }
}

// Does without the stored card: the test adds the menu components it needs to a plain object.
class PharmacyScoreCardTest : public Testing::EngineTest {
protected:
    ~PharmacyScoreCardTest() override { world.reset(); }
};

TEST_F(PharmacyScoreCardTest, ClosingGoesBackToTheMainMenuOnlyOnceTheScenarioIsOver) {
    auto* holder = GameObject::Create("Main Menu");
    auto* main = holder->AddComponent<Menu>();
    Menu::mainMenu = main;
    auto* card = holder->AddComponent<PharmacyScoreCardMenu>();
    auto* scenario = GameObject::Create("Managers")->AddComponent<Scenario>();
    Globals::scenario = scenario;
    Step();

    // The two close() calls are identical and just scenarioEnded changes between them, so that
    // flag alone decides whether the main menu opens.
    card->close(false, true);
    EXPECT_FALSE(main->isOpen) << "the scenario still runs";
    scenario->scenarioEnded = true;
    card->close(false, true);
    EXPECT_TRUE(main->isOpen);
}

} // namespace
