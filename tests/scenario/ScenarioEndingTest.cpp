/*
 * Checks how a run of a scenario comes to an end: on request after a delay, by its time limit, or
 * by being unloaded or replaced. The fixture attaches a session manager and collects the scores
 * that ScenarioEnded publishes. Play loads a local scenario and hands back the session log of that
 * run, which is completed when the run is over. An end marks the scenario at once but publishes
 * the score and closes the log after the delay, and the tests look at both sides of that gap.
 */
#include "scenario/ScenarioLoadingFixture.h"

#include "engine/core/Time.h"
#include "online/SessionManager.h"
#include "scenario/ScenarioEnded.h"
#include "scenario/ScenarioManager.h"

#include <memory>
#include <vector>

namespace {

using Velmora::Scenario;

class ScenarioEndingTest : public Testing::ScenarioLoadingFixture {
protected:
    ScenarioEndingTest() {
        session = scenario->gameObject().AddComponent<Velmora::SessionManager>();
        session->username = "learner";
        Velmora::Globals::sessionManager = session;
        // The callback captures this fixture while the event outlives it, which is why the
        // destructor has to unsubscribe with the id kept here.
        endings = Velmora::ScenarioEnded::Published().Subscribe(
            [this](const Velmora::ScenarioEnded& ended) { endedScores.push_back(ended.score); });
    }

    ~ScenarioEndingTest() override { Velmora::ScenarioEnded::Published().Unsubscribe(endings); }

    // Loads a scenario in the shop and plays it until "scenario.loaded"; the run's session log.
    std::shared_ptr<Velmora::SessionLog> Play(const std::string& name) {
        Scenario::StartLoadingScenario(AddLocalScenario(name, "Shop"));
        EXPECT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); })) << name;
        // The shared pointer keeps this run's log readable after a later run has put its own log
        // in the session manager.
        return session->sessionLog;
    }

    Velmora::SessionManager* session = nullptr;
    // Stays null except in the time limit test, which creates it.
    Velmora::ScenarioManager* catalogue = nullptr;
    // The scores published by each end, in order.
    std::vector<std::int32_t> endedScores;
    Engine::Event<const Velmora::ScenarioEnded&>::Id endings = 0;
};

TEST_F(ScenarioEndingTest, EndsOnceAfterItsDelay) {
    const auto runLog = Play("Shop Visit");
    ASSERT_TRUE(runLog->started);
    scenario->runningScoreTotal = 7;
    scenario->EndScenario(5.f);
    // 50 frames of 0.02 s: the second request arrives one second into the five-second delay.
    Step(50, Testing::ScenarioLoadingFixture::FixedFrame);
    scenario->EndScenario(5.f);
    EXPECT_TRUE(endedScores.empty()) << "published only after the delay";

    EXPECT_TRUE(scenario->scenarioEnded);
    EXPECT_TRUE(EventRecorded("scenario.ended"));
    EXPECT_EQ(CountLines("Event fired: scenario.ended"), 1u);
    // Taken when the end is requested, not when it is published, so it can be compared with the
    // moment the log closes.
    const float endedAt = Scenario::endTime;
    EXPECT_GT(endedAt, Scenario::startTime);

    StepUntil([&] { return runLog->completed; });
    EXPECT_TRUE(runLog->completed) << "the end closes the run's session log";
    // If the second request had restarted the delay, the log would close after about 6 s and miss
    // the 0.05 tolerance.
    EXPECT_NEAR(Engine::Time::time() - endedAt, 5.0, 0.05);
    EXPECT_EQ(Scenario::endTime, endedAt) << "the second request changed nothing";
    EXPECT_EQ(endedScores, std::vector<std::int32_t>{7}) << "one end, with the run's score";
}

TEST_F(ScenarioEndingTest, ANewLoadDuringTheEndDelayCancelsTheEnd) {
    const auto firstLog = Play("First Visit");
    scenario->EndScenario(5.f);
    Step(50, Testing::ScenarioLoadingFixture::FixedFrame);
    // The new load starts with about four seconds of the old end still to run.
    const auto secondLog = Play("Second Visit");
    EXPECT_TRUE(firstLog->completed) << "starting a run finishes the open log";
    // 400 frames are 8 s, well past the rest of the old delay, so an end that was still pending
    // would have shown itself.
    Step(400, Testing::ScenarioLoadingFixture::FixedFrame);

    // The request had already set this flag for the first run, and the new load has to clear it.
    EXPECT_FALSE(scenario->scenarioEnded);
    EXPECT_FALSE(secondLog->completed) << "the old end did not close the new run's log";
    EXPECT_TRUE(endedScores.empty()) << "a cancelled end shows no score card";
}

TEST_F(ScenarioEndingTest, TheTimeLimitEndsTheScenarioAtTheFirstTickPastItOutsideEditMode) {
    catalogue = scenario->gameObject().AddComponent<Velmora::ScenarioManager>();
    Velmora::Globals::scenarioManager = catalogue;
    for (const bool editing : {true, false}) {
        SCOPED_TRACE(editing ? "editing" : "playing");
        // Set before loading, so the whole run is spent in one mode. Editing comes first and must
        // outlast the limit without ending.
        Scenario::editMode = editing;
        Scenario::StartLoadingScenario(AddLocalScenario("Timed Visit", "Shop", "<timeLimit>90</timeLimit>"));
        ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));
        const auto runLog = session->sessionLog;
        Step(4600, Testing::ScenarioLoadingFixture::FixedFrame); // 92 s
        if (editing) {
            EXPECT_FALSE(scenario->scenarioEnded);
            continue;
        }
        ASSERT_TRUE(scenario->scenarioEnded);
        const float elapsed = Scenario::endTime - Scenario::startTime;
        EXPECT_GT(elapsed, 90.f);
        // The limit is checked once a second, so the end may come up to one second after 90. The
        // extra 0.05 allows for frame steps.
        EXPECT_LE(elapsed, 91.05f) << "the first one-second tick past the limit";
        EXPECT_TRUE(runLog->completed);
    }
}

TEST_F(ScenarioEndingTest, UnloadingForgetsTheRunSoLeftoverEventsOnlyRecordThemselves) {
    Play("Shop Visit");
    scenario->AddScoreEvent(3, "Greeted the customer", "greet");
    scenario->NotifyEvents("customer.greet");
    // A response is left in the map on purpose, so that the unload has one to drop.
    Scenario::interactResponses["customer.thank"] = std::make_shared<Testing::FixedInteractResponse>(nullptr);

    scenario->UnloadScenario();
    EXPECT_TRUE(logs.Contains("Scenario::UnloadScenario::Called."));
    EXPECT_FALSE(scenario->ready);
    EXPECT_EQ(scenario->runningScoreTotal, 0);
    EXPECT_TRUE(Scenario::usedEvents.empty());
    EXPECT_TRUE(Scenario::interactResponses.empty());
    EXPECT_EQ(scenario->allDependencies.size(), 0u);

    // Its response went with the unload, so the event adds itself to usedEvents and does nothing
    // more.
    scenario->NotifyEvents("customer.thank");
    EXPECT_EQ(Scenario::usedEvents.size(), 1u);
    EXPECT_EQ(scenario->sceneName, "Shop") << "the old scenario's data stays until the next load";
}

} // namespace
