/*
 * Posts good and bad ratings through the API, then looks into the service's store to see that only
 * the good one was kept.
 */
#include "local-service/LocalServiceTest.h"

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceRatingTest : public LocalServiceTest {
protected:
    // Copies the ratings out inside the callback, so the test can examine them afterwards without
    // touching the service's state.
    std::vector<RatingStore::Rating> Ratings() {
        std::vector<RatingStore::Rating> ratings;
        service->Inspect([&](ServiceContext& context) { ratings = context.ratings.All(); });
        return ratings;
    }
};

TEST_F(LocalServiceRatingTest, StarsAreStoredForTheVersionAndOutOfRangeOnesRefused) {
    const std::string simulation = std::to_string(SimulationId);
    EXPECT_EQ(Api("rating", {{"simulationID", simulation}, {"simv_id", "207"}, {"rating", "4"}})->status,
              200);
    EXPECT_EQ(Api("rating", {{"simulationID", "99"}, {"simv_id", "207"}, {"rating", "4"}})->status, 412);
    // 0 and 6 are whole numbers out of range, and "x" is no number at all.
    for (const char* stars : {"0", "6", "x"})
        EXPECT_EQ(
            Api("rating", {{"simulationID", simulation}, {"simv_id", "207"}, {"rating", stars}})->status, 400)
            << stars;
    EXPECT_EQ(Api("rating", {{"simulationID", simulation}, {"simv_id", ""}, {"rating", "3"}})->status, 400);

    const auto ratings = Ratings();
    // Six ratings were posted and five refused. The stored one has account 0 because no session
    // was sent.
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings[0].accountId, 0);
    EXPECT_EQ(ratings[0].simvId, 207);
    EXPECT_EQ(ratings[0].rating, 4);
    EXPECT_EQ(ratings[0].savedAt, StartTime);
}

} // namespace
} // namespace Testing
