/*
 * Plays one signed-in run against the local service, from load to EndScenario, and checks what
 * arrives there. The fixture puts a scenario and a scene manager on the managers object and writes
 * a local Shop Visit, so the load needs no download. The score, the session log and the completed
 * count may arrive at different times, so the test runs until they have shown up before it reads
 * them.
 */
#include "online/OnlineTest.h"
#include "scenario/ScenarioContent.h"

#include "core/Globals.h"
#include "localservice/ServiceContext.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFolders.h"
#include "scenario/SimSceneManager.h"

namespace {

using Velmora::Scenario;

// The end of a scenario against the local service: the score and the run's session log arrive there.
class ScenarioScoreUploadTest : public Testing::OnlineTest {
protected:
    ScenarioScoreUploadTest() {
        scenario = managers->AddComponent<Scenario>();
        Velmora::Globals::scenario = scenario;
        Velmora::Globals::managersObject = managers;
        Velmora::Globals::sceneManager = managers->AddComponent<Velmora::SimSceneManager>();
        Velmora::ScenarioFolders::scenarioFolder = dataDir / "Scenarios";
        Velmora::ScenarioFolders::localScenarioFolder = dataDir / "LocalScenarios";
        Testing::ScenarioContent::RegisterScene(dataDir, "Shop");
        Testing::ScenarioContent::WriteScenario(Velmora::ScenarioFolders::localScenarioFolder, "Shop Visit",
                                                "Shop");
    }

    std::vector<Velmora::LocalService::ScoreStore::Score> Scores() {
        std::vector<Velmora::LocalService::ScoreStore::Score> scores;
        // The list is copied out inside the callback, so nothing of the service's context is used
        // after Inspect returns.
        service->Inspect(
            [&](Velmora::LocalService::ServiceContext& context) { scores = context.scores.All(); });
        return scores;
    }

    Scenario* scenario = nullptr;
};

TEST_F(ScenarioScoreUploadTest, TheEndSendsTheTotalForTheLoadedVersionAndUploadsTheRunsLog) {
    SignIn("ada", false);
    auto entry = Testing::ScenarioContent::Entry("Shop Visit", true);
    // Given as text but held as the number 207 once loaded; the score is filed under this version.
    entry.latest_simv_id = "207";
    Scenario::StartLoadingScenario(entry);
    RunUntil([&] { return Scenario::usedEvents.contains("scenario.loaded"); });
    ASSERT_EQ(scenario->simv_id_loaded, 207);
    // Held from before the end, so the later checks stay with this run's log even if the session
    // moves on to another.
    const auto runLog = session->sessionLog;
    // The total sent is the sum of the events: 4 + (-1) = 3.
    scenario->AddScoreEvent(4, "Asked about allergies", "ask allergies");
    scenario->AddScoreEvent(-1, "Forgot to wash hands", "sink");

    scenario->EndScenario(0.1f);
    RunUntil([&] { return !Scores().empty() && runLog->serverReceived; });

    const auto scores = Scores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].simvId, 207);
    EXPECT_EQ(scores[0].score, 3);
    EXPECT_NE(scores[0].accountId, 0);
    EXPECT_TRUE(runLog->completed);
    EXPECT_TRUE(runLog->serverReceived) << "the closed log reached the service";
    RunUntil([&] { return session->GetPreference("scenariosCompleted").has_value(); });
    EXPECT_EQ(session->GetPreference("scenariosCompleted"), "1");
}

} // namespace
