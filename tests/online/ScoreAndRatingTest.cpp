#include "online/OnlineTest.h"

#include "core/Globals.h"
#include "localservice/ServiceContext.h"
#include "online/SaveRatingRequest.h"
#include "online/SaveScoreRequest.h"
#include "scenario/Scenario.h"
#include "ui/ScoreCardMenu.h"

#include <string>
#include <vector>

namespace {

using namespace Velmora;

// Scores and ratings a learner sends from the end of a scenario, as the local service receives them.
class ScoreAndRatingTest : public Testing::OnlineTest {
protected:
    ScoreAndRatingTest() {
        scenario = managers->AddComponent<Scenario>();
        Globals::scenario = scenario;
        card = managers->AddComponent<ScoreCardMenu>();
    }

    std::vector<LocalService::RatingStore::Rating> Ratings() {
        std::vector<LocalService::RatingStore::Rating> ratings;
        service->Inspect([&](LocalService::ServiceContext& context) { ratings = context.ratings.All(); });
        return ratings;
    }

    Scenario* scenario = nullptr;
    ScoreCardMenu* card = nullptr;
};

TEST_F(ScoreAndRatingTest, TheCardsStarsReachTheServiceForTheLatestVersion) {
    scenario->scenarioManifestItem.latest_simv_id = "207";
    card->SaveRating(4);
    RunUntil([&] { return !Ratings().empty(); });

    const auto ratings = Ratings();
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings[0].simvId, 207);
    EXPECT_EQ(ratings[0].rating, 4);
    RunUntil([&] { return Logged("Rating saved"); });
    EXPECT_TRUE(Logged("Rating saved"));
}

TEST_F(ScoreAndRatingTest, AScenarioThatWasNeverUploadedSendsNoRating) {
    for (const char* simv_id : {"", "local", "2.5"}) {
        scenario->scenarioManifestItem.latest_simv_id = simv_id;
        EXPECT_EQ(SaveRatingRequest::Create(ApiUrl(), SimulationId, 3), nullptr) << simv_id;
    }
    Globals::scenario = nullptr;
    EXPECT_EQ(SaveRatingRequest::Create(ApiUrl(), SimulationId, 3), nullptr);
}

TEST_F(ScoreAndRatingTest, OnlySavedScoresCountAndAnUnreadableCountStartsAgain) {
    SignIn("ada", false);
    session->SavePreference(std::string(SaveScoreRequest::ScenariosCompleted), "many");

    auto refused = SaveScoreRequest::Create(ApiUrl(), 99, 207, 5);
    WebserverManager::RunWebRequest(refused);
    RunUntilFinished(*refused);
    EXPECT_EQ(refused->status, 412);
    EXPECT_EQ(session->GetPreference("scenariosCompleted"), "many") << "a refused score counts nothing";

    auto saved = webserver->SaveScore(207, 5);
    ASSERT_NE(saved, nullptr);
    RunUntilFinished(*saved);
    EXPECT_EQ(saved->status, 200);
    EXPECT_EQ(session->GetPreference("scenariosCompleted"), "1");
}

} // namespace
