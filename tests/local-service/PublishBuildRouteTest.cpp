/*
 * Publishes a build through a test route and reads it back through the API's version check, then
 * tries two publications that must be refused.
 */
#include "local-service/LocalServiceTest.h"

namespace Testing {
namespace {

class LocalServicePublishBuildTest : public LocalServiceTest {};

TEST_F(LocalServicePublishBuildTest, PublishedBuildBecomesTheCurrentVersion) {
    const std::string simulation = std::to_string(SimulationId);
    ASSERT_EQ(TestRoute("publish_build", {{"simulationID", simulation},
                                          {"platform", "Android"},
                                          {"build", "99"},
                                          {"url", "https://example.org/new"}})
                  ->status,
              200);
    EXPECT_EQ(Json(Api("current_version", {{"simulationID", simulation}, {"platform", "Android"}})),
              nlohmann::json::parse(R"({"currentBuild":"99","url":"https://example.org/new"})"));
    // Simulation 8 is not the one the fixture knows, which gives 412. The next request names the
    // known simulation but leaves out the build, which gives 400.
    EXPECT_EQ(
        TestRoute("publish_build", {{"simulationID", "8"}, {"platform", "Android"}, {"build", "1"}})->status,
        412);
    EXPECT_EQ(TestRoute("publish_build", {{"simulationID", simulation}, {"platform", "Android"}})->status,
              400);
}

} // namespace
} // namespace Testing
