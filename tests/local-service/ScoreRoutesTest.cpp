/*
 * Posts scores to the add_score route and then reads the score store from inside the service, so
 * that the reply and the stored rows are both checked.
 */
#include "local-service/LocalServiceTest.h"

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceScoreTest : public LocalServiceTest {
protected:
    std::vector<ScoreStore::Score> Scores() {
        std::vector<ScoreStore::Score> scores;
        // All() is called inside Inspect and its result kept outside, so the tests compare their
        // own vector after Inspect has returned.
        service->Inspect([&](ServiceContext& context) { scores = context.scores.All(); });
        return scores;
    }
};

TEST_F(LocalServiceScoreTest, ScoresAreStoredForTheSignedInLearnerOrAnonymously) {
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    const std::string simulation = std::to_string(SimulationId);
    EXPECT_EQ(Api("add_score", {{"simulationID", simulation}, {"simv_id", "207"}, {"scenario_score", "-3"}},
                  session)
                  ->status,
              200);
    // No session goes with this one: the score is still taken, and its account id is 0.
    EXPECT_EQ(
        Api("add_score", {{"simulationID", simulation}, {"simv_id", "0"}, {"scenario_score", "12"}})->status,
        200);
    const auto scores = Scores();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_NE(scores[0].accountId, 0);
    EXPECT_EQ(scores[0].simvId, 207);
    EXPECT_EQ(scores[0].score, -3);
    EXPECT_EQ(scores[0].savedAt, StartTime);
    EXPECT_EQ(scores[1].accountId, 0);
}

TEST_F(LocalServiceScoreTest, UnknownSimulationsAndUnreadableScoresAreRefused) {
    EXPECT_EQ(Api("add_score", {{"simulationID", "99"}, {"simv_id", "1"}, {"scenario_score", "1"}})->status,
              412);
    const std::string simulation = std::to_string(SimulationId);
    // With a known simulation, an empty simv_id or a score of x answers 400, while simulation 99
    // above answers 412.
    EXPECT_EQ(
        Api("add_score", {{"simulationID", simulation}, {"simv_id", ""}, {"scenario_score", "1"}})->status,
        400);
    EXPECT_EQ(
        Api("add_score", {{"simulationID", simulation}, {"simv_id", "1"}, {"scenario_score", "x"}})->status,
        400);
    EXPECT_TRUE(Scores().empty());
}

} // namespace
} // namespace Testing
