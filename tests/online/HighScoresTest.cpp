/*
 * Checks high-score pages from end to end: scores are put into the service, a page is requested
 * over HTTP, and the rows and totals read from the reply are compared. Scores arrive either
 * through the client's own save request after a sign-in or by direct insertion. The last test
 * needs no service and hands JSON text straight to the reply parser.
 */
#include "online/HighScoresFixture.h"

#include "online/GetScoresRequest.h"
#include "online/SaveScoreRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing {
namespace {

using Velmora::GetScoresRequest;
using Velmora::HighScore;

// The board's pages as the local service serves them from the scores it stored.
class HighScoresTest : public HighScoresFixture {
protected:
    // Returns once the request has finished, or with a recorded failure after the deadline, so
    // callers can read status and rows at once. An empty version asks for all versions.
    std::shared_ptr<GetScoresRequest> Page(const std::string& name, const std::string& version,
                                           std::int32_t perPage, std::int32_t page,
                                           std::int32_t simulationId = SimulationId) {
        auto request =
            GetScoresRequest::Create(ApiUrl(), simulationId, name, version, perPage, page, nullptr);
        Velmora::WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        return request;
    }

    // The scores stay text, as the request holds them, and the order of the rows is kept, so a
    // comparison checks the sorting too.
    static std::vector<std::string> ScoresOf(const GetScoresRequest& request) {
        std::vector<std::string> scores;
        for (const HighScore& row : request.highScores)
            scores.push_back(row.simc_score);
        return scores;
    }
};

TEST_F(HighScoresTest, AllVersionsOfTheNamedScenarioComeHighestFirstWithTheLearnersName) {
    SignIn("ada", false);
    // The sign-in has to come before this call, because the score is expected under the learner's
    // name below.
    const auto saved =
        webserver->SaveScore(static_cast<std::int32_t>(simvIds.at("Sample Pharmacy_fr_au")), 40);
    ASSERT_NE(saved, nullptr);
    RunUntilFinished(*saved);
    StoreAnonymousScore("Sample Pharmacy_en_au", 75);
    StoreAnonymousScore("Sample Pharmacy_en_au", 12);
    // This is the highest score but belongs to another scenario. If the name did not filter, 99
    // would lead the list and the totals would be 4.
    StoreAnonymousScore("Cough Advice_en_au", 99);

    const auto page = Page("Sample Pharmacy", "", 10, 1);
    ASSERT_EQ(page->status, 200);
    EXPECT_EQ(page->total_rows, 3);
    EXPECT_EQ(page->total_filtered_rows, 3);
    EXPECT_EQ(page->scenario_name, "Sample Pharmacy");
    EXPECT_EQ(ScoresOf(*page), (std::vector<std::string>{"75", "40", "12"}));
    // Row 1 is the 40, between 75 and 12. It was saved for the French package, which the fixture
    // registered as version 3.
    const HighScore& ada = page->highScores[1];
    EXPECT_EQ(ada.pla_name, "Ada Lovelace");
    EXPECT_EQ(ada.scenario_version, "3");
    EXPECT_EQ(page->highScores[0].pla_name, "") << "a score sent while nobody was signed in";
    EXPECT_EQ(page->highScores[0].created_dt, "2025-12-29 09:20:00");
    EXPECT_TRUE(Logged("Scores retrieved"));
    EXPECT_TRUE(Logged("GetScoresRequest::HandleResponse Get Scores attempt complete: "));
}

TEST_F(HighScoresTest, PagesAndTheVersionFilterNarrowTheRowsButNotTheTotal) {
    for (const int score : {50, 40, 30})
        StoreAnonymousScore("Sample Pharmacy_en_au", score);
    StoreAnonymousScore("Sample Pharmacy_fr_au", 45);

    struct Case {
        std::string version;
        std::int32_t perPage, page;
        std::int32_t filtered;
        std::vector<std::string> scores;
    };
    // Sorted, the four scores are 50, 45, 40, 30. With two per page, page 2 holds 40 and 30 and
    // page 3 is empty, though 4 rows still match. Zero for both page values still returns the row.
    // For the largest page number, an offset of (page - 1) * 3 is about 6.4 billion, beyond 32
    // bits, and the page must come back empty.
    for (const Case& c : {Case{"3.5", 10, 1, 3, {"50", "40", "30"}}, Case{"3", 0, 0, 1, {"45"}},
                          Case{"", 2, 2, 4, {"40", "30"}}, Case{"", 2, 3, 4, {}},
                          Case{"", 3, 2147483647, 4, {}}, Case{"9", 10, 1, 0, {}}}) {
        const auto page = Page("Sample Pharmacy", c.version, c.perPage, c.page);
        ASSERT_EQ(page->status, 200) << c.version << " page " << c.page;
        // The total counts the scenario's scores in all versions, so it stays 4 even for version
        // 9, which matches none.
        EXPECT_EQ(page->total_rows, 4);
        EXPECT_EQ(page->total_filtered_rows, c.filtered) << c.version;
        EXPECT_EQ(ScoresOf(*page), c.scores) << c.version << " page " << c.page;
    }
    EXPECT_EQ(Page("Nobody Wrote This", "", 10, 1)->total_rows, 0) << "an unknown name has no scores";
}

TEST_F(HighScoresTest, RefusedPagesLeaveTheRowsEmpty) {
    StoreAnonymousScore("Sample Pharmacy_en_au", 50);
    // The service was set up with simulation 7 alone, so 99 is refused with 412. An empty scenario
    // name is a malformed request and gets 400.
    EXPECT_EQ(Page("Sample Pharmacy", "", 10, 1, 99)->status, 412);
    EXPECT_EQ(Page("", "", 10, 1)->status, 400);

    // The form is written by hand so that -1 reaches the service as it stands, without
    // GetScoresRequest in between.
    Engine::WebForm negativePage;
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, std::string>>{
             {"simulationID", std::to_string(SimulationId)},
             {"scenario_name", "Sample Pharmacy"},
             {"results_page", "-1"}})
        negativePage.AddField(name, value);
    EXPECT_EQ(Send("get_scores", &negativePage)->status, 400);
}

TEST(HighScoreReplyTest, RowsAreReadFromTheParsedReplyWhereverTheyStand) {
    const auto parsed = GetScoresRequest::SuccessfulResponse::FromJson(
        R"({"scores" : [{"pla_name": "Ada", "simc_score": "7", "city": "Perth", "continent": "Oceania",
            "scenario_version": "3", "created_dt": "2025-01-02 03:04:05"}], "total_rows": "1",
            "total_filtered_rows": "1", "scenario_name": "Sample Pharmacy"})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->total_rows, "1");
    // The expected row follows the struct's member order, which differs from the order of the keys
    // in the JSON, so values must be matched by name.
    EXPECT_EQ(parsed->scores,
              (std::vector<HighScore>{{"Oceania", "Perth", "3", "Ada", "2025-01-02 03:04:05", "7"}}));

    // In turn: no scores, scores that are an object, a row that is a number, an array at the top,
    // and no text at all. Each must give an empty result.
    for (const char* unreadable :
         {R"({"total_rows": "1"})", R"({"scores": {}})", R"({"scores": [3]})", "[]", ""})
        EXPECT_FALSE(GetScoresRequest::SuccessfulResponse::FromJson(unreadable)) << unreadable;
}

} // namespace
} // namespace Testing
