#include "online/OnlineTest.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/Template.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localservice/ServiceContext.h"
#include "online/SaveRatingRequest.h"
#include "online/SaveScoreRequest.h"
#include "scenario/Scenario.h"
#include "ui/ConfirmDialogBox.h"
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

// Every tenth saved score asks whether the learner enjoys the program, until the store page was opened.
TEST_F(ScoreAndRatingTest, EveryTenthSavedScoreAsksAboutEnjoymentUntilTheStorePageWasOpened) {
    Engine::Object::Instantiate(*Engine::Template::Find("Confirm Box"));
    ASSERT_TRUE(ConfirmDialogBox::instance);
    SignIn("ada", false);
    const auto saveOneAfter = [&](const std::string& completed) {
        session->SavePreference(std::string(SaveScoreRequest::ScenariosCompleted), completed);
        auto saved = webserver->SaveScore(207, 5);
        ASSERT_NE(saved, nullptr);
        RunUntilFinished(*saved);
        ASSERT_EQ(saved->status, 200);
    };
    const auto asking = [&](const char* title) {
        return ConfirmDialogBox::instance->isOpen &&
               ConfirmDialogBox::instance->titleText->text == SafeLocalize::Localize(title);
    };

    saveOneAfter("8");
    Step(30, 1.f / 30.f);
    EXPECT_FALSE(ConfirmDialogBox::instance->isOpen) << "the ninth asks nothing";

    saveOneAfter("9");
    RunUntil([&] { return asking("ConfirmBox/Enjoying yourself"); });
    ASSERT_TRUE(asking("ConfirmBox/Enjoying yourself"));
    ConfirmDialogBox::instance->okButton->onClick.Invoke();
    RunUntil([&] { return asking("ConfirmBox/Submit review"); });
    ASSERT_TRUE(asking("ConfirmBox/Submit review"));
    ConfirmDialogBox::instance->okButton->onClick.Invoke();
    EXPECT_TRUE(
        Logged("SaveScoreRequest::OpenReview::There is no app store page for this platform; the review "
               "cannot be opened."));
    EXPECT_EQ(Engine::KeyValueStore::GetInt(SaveScoreRequest::HasRated, 0), 0) << "no page was opened";

    Engine::KeyValueStore::SetInt(SaveScoreRequest::HasRated, 1);
    RunUntil([&] { return !ConfirmDialogBox::instance->isOpen; });
    saveOneAfter("19");
    Step(30, 1.f / 30.f);
    EXPECT_FALSE(ConfirmDialogBox::instance->isOpen) << "asked no more once the store page was opened";
}

} // namespace
