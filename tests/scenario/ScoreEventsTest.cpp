/*
 * Exercises how a scenario records scores through AddScoreEvent, then how Score handles
 * translation and XML. One accepted call can show up in several places: the scoreEvents map,
 * runningScoreTotal, the "runningScore" entry in usedEvents, the session actions and the sound
 * output. A repeat of the same score in the same context leaves the map and the total alone, yet
 * it is logged and plays its sound again. Refused data reaches none of these and leaves just an
 * error text in the log.
 */
#include "scenario/Scenario.h"

#include "core/GameSounds.h"
#include "core/SessionActions.h"
#include "core/XmlHelper.h"
#include "scenario/Expression.h"
#include "scenario/RunningScenario.h"
#include "scenario/Score.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using Engine::LogLevel;
using Velmora::Scenario;
using Velmora::Score;

namespace {

class ScoreEventsTest : public Testing::RunningScenario {
protected:
    ScoreEventsTest() {
        // The sink is installed through the class, not an instance, and captures this fixture, so
        // actions land in the vector of the test that is running. Members are constructed before
        // this body runs, so sessionActions exists by the time the sink can be called.
        Velmora::SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            sessionActions.emplace_back(action, value);
        });
    }

    // Returns a shared pointer so that a test can keep hold of the very object the scenario
    // records; the identity check and the translation test depend on that.
    static std::shared_ptr<Score> MakeScore(std::int32_t points, const std::string& rationale) {
        return std::make_shared<Score>(Score().setScore(points, rationale));
    }

    // (points, rationale, context) of every recorded event, in recording order.
    std::vector<std::tuple<std::int32_t, std::string, std::string>> Recorded() const {
        std::vector<std::tuple<std::int32_t, std::string, std::string>> recorded;
        // The map key is dropped, but the walk order is kept and compared: "patient talk" has to
        // come before "nurse talk", which a container sorted by context would reverse.
        for (const auto& [key, event] : scenario->scoreEvents)
            recorded.emplace_back(event.score->score, event.score->rationale, event.context);
        return recorded;
    }

    std::vector<std::pair<std::string, std::string>> sessionActions;
};

TEST_F(ScoreEventsTest, EachDistinctEventCountsOnceAndEveryCallIsLogged) {
    const auto greeting = MakeScore(-2, "Did not greet the patient");
    Velmora::Expression failing;
    // Satisfied while the total is below -3, so it follows the totals of this test: false at -2,
    // true at -4, false again at -1.
    failing.CreateExpression("runningScore<-3");

    scenario->AddScoreEvent(greeting, "patient talk");
    // Same score, same context: the total stays at -2 instead of falling to -4, but the call still
    // counts among the five session actions.
    scenario->AddScoreEvent(greeting, "patient talk");
    EXPECT_EQ(scenario->runningScoreTotal, -2);
    EXPECT_EQ(Scenario::usedEvents.at("runningScore"), -2.f);
    EXPECT_FALSE(failing.isSatisfied());

    // A new context turns the same Score object into a second event: -2 + -2 = -4, which is below
    // -3.
    scenario->AddScoreEvent(greeting, "nurse talk");
    EXPECT_TRUE(failing.isSatisfied());
    scenario->AddScoreEvent(3, "Washed hands", "sink use");
    scenario->AddScoreEvent(3, "Washed hands", "sink use");
    // -4 + 3 = -1: the repeated hand washing adds nothing.
    EXPECT_EQ(scenario->runningScoreTotal, -1);
    EXPECT_EQ(Scenario::usedEvents.at("runningScore"), -1.f);
    EXPECT_FALSE(failing.isSatisfied()); // every new total is passed on

    using Event = std::tuple<std::int32_t, std::string, std::string>;
    EXPECT_EQ(Recorded(), (std::vector<Event>{{-2, "Did not greet the patient", "patient talk"},
                                              {-2, "Did not greet the patient", "nurse talk"},
                                              {3, "Washed hands", "sink use"}}));
    EXPECT_EQ(scenario->scoreEvents.begin()->second.score, greeting); // shared, not copied
    // Five calls made three events; the session log has one entry per call, repeats included.
    EXPECT_EQ(sessionActions.size(), 5u);
    EXPECT_EQ(sessionActions.front(), (std::pair<std::string, std::string>{
                                          "score event", "-2: Did not greet the patient; patient talk"}));
    EXPECT_EQ(sessionActions.back().second, "3: Washed hands; sink use");
}

TEST_F(ScoreEventsTest, DifferentScoresNeverShareAKey) {
    // Joined without separators, points, rationale and context read "12acup given" in all three
    // calls, so a key built by plain concatenation would merge them into one event.
    scenario->AddScoreEvent(1, "2a", "cup given");
    scenario->AddScoreEvent(12, "a", "cup given");
    scenario->AddScoreEvent(1, "2", "acup given");
    EXPECT_EQ(scenario->scoreEvents.size(), 3u);
    // 1 + 12 + 1 = 14, so none of the three was taken for a repeat.
    EXPECT_EQ(scenario->runningScoreTotal, 14);
}

TEST_F(ScoreEventsTest, ZeroScoreIsRecordedAndReportsTheUnchangedTotal) {
    scenario->AddScoreEvent(0, "Checked the chart", "chart use");
    EXPECT_EQ(scenario->scoreEvents.size(), 1u);
    EXPECT_EQ(scenario->runningScoreTotal, 0);
    // Checks that the entry exists, not its value: a total that stays at 0 must still be
    // published, or conditions on runningScore would have nothing to read.
    EXPECT_EQ(Scenario::usedEvents.count("runningScore"), 1u);
}

TEST_F(ScoreEventsTest, GainsAndLossesPlayTheirSoundEveryTimeAndZeroPlaysNone) {
    scenario->AddScoreEvent(2, "Greeted", "greeting");
    EXPECT_EQ(scenario->scoreEvents.size(), 1u) << "no sound output: silent, but recorded";

    std::vector<std::string> played;
    Velmora::GameSounds::SetOutput({nullptr, [&](const std::string& effect) { played.push_back(effect); }});
    // This event was already recorded above, before an output was set, so it adds nothing to the
    // map and still yields "ScorePositive".
    scenario->AddScoreEvent(2, "Greeted", "greeting");
    scenario->AddScoreEvent(-1, "Forgot the gloves", "hygiene");
    scenario->AddScoreEvent(0, "Checked the chart", "chart use");
    // One point would be a gain, but the blank rationale gets the call refused before a sound is
    // chosen, so the list ends at two.
    scenario->AddScoreEvent(1, "", "refused");
    EXPECT_EQ(played, (std::vector<std::string>{"ScorePositive", "ScoreNegative"}))
        << "a repeated event plays again; zero and refused scores play nothing";
}

TEST_F(ScoreEventsTest, BadScoreDataIsRefusedWithoutTrace) {
    const std::string nullOrBlank =
        "Scenario::AddScoreEvent::Bad score event data passed through. Score was null or context was blank.";
    const std::string blankText =
        "Scenario::AddScoreEvent::Bad score event data passed through. Context or rationale was blank.";
    scenario->AddScoreEvent(nullptr, "patient talk");
    scenario->AddScoreEvent(MakeScore(1, ""), "patient talk");
    scenario->AddScoreEvent(MakeScore(1, "Greeted"), "");
    scenario->AddScoreEvent(1, "", "patient talk");
    scenario->AddScoreEvent(1, "Greeted", "");

    // Five refused calls give five error lines, three with the first text and two with the second.
    EXPECT_EQ(logs.Count(nullOrBlank), 3);
    EXPECT_EQ(logs.Count(blankText), 2);
    EXPECT_TRUE(scenario->scoreEvents.empty());
    EXPECT_TRUE(sessionActions.empty());
    // Refusal differs from a score of zero here: zero publishes the unchanged total, bad data
    // publishes nothing.
    EXPECT_FALSE(Scenario::usedEvents.contains("runningScore"));
}

TEST_F(ScoreEventsTest, TranslatedRationaleShowsThroughTheRecordedEvent) {
    const auto score = MakeScore(2, "Asked about allergies");
    scenario->AddScoreEvent(score, "patient talk");

    score->OnTranslationReady("", "");
    // An error outranks the text that arrives with it: "Hi" is dropped and the rationale stays as
    // it was, just as it does for the empty answer before.
    score->OnTranslationReady("Hi", "quota exceeded");
    EXPECT_EQ(score->rationale, "Asked about allergies");
    EXPECT_TRUE(logs.Contains("Score::OnTranslationReady::quota exceeded", LogLevel::Error));

    score->OnTranslationReady("アレルギー？はい，", "");
    // Read back through the map instead of the local pointer, which shows that the event follows
    // later changes to the score. The full-width question mark and comma have become their ASCII
    // forms; the other characters are untouched.
    EXPECT_EQ(scenario->scoreEvents.begin()->second.score->rationale, "アレルギー?はい,");
}

TEST(ScoreXml, RoundTripsAndFallsBackToZero) {
    Velmora::Helpers::XmlHelper out;
    // An xml_node is a handle that owns nothing, so `out` stays in scope for as long as `written`
    // is used.
    const pugi::xml_node written = Score().setScore(-2, "Did not greet the patient").ToXml(out);
    EXPECT_STREQ(written.attribute("modifier").value(), "-2");
    EXPECT_STREQ(written.text().get(), "Did not greet the patient");

    Score read;
    read.LoadFromXml(written);
    EXPECT_EQ(read.ToString(), "Score: -2, Did not greet the patient");
    // A null node leaves the record alone: the -2 read before survives and does not drop to 0.
    read.LoadFromXml(pugi::xml_node());
    EXPECT_EQ(read.score, -2);

    Velmora::Helpers::XmlHelper in;
    ASSERT_TRUE(in.LoadText("<r><score>No points</score><score modifier='many'>Bad</score></r>"));
    for (pugi::xml_node element : in.child("r").children("score")) {
        // Starts at 5 so that a result of 0 proves the reader overwrote it. The first element has
        // no modifier, the second has one that is not a number.
        Score fallback = Score().setScore(5, "");
        fallback.LoadFromXml(element);
        EXPECT_EQ(fallback.score, 0) << fallback.rationale;
    }
    EXPECT_EQ(Velmora::Helpers::XmlHelper::errorCount, 2);
}

} // namespace
