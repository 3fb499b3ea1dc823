#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::HasSubstr;

// A link given at start waits for the catalogue; one that can name no scenario is refused at once.
TEST(DeepLinkProgramTest, TheProgramTakesAScenarioLinkOnItsCommandLine) {
    VelmoraProgram velmora("deep-link");
    EXPECT_EQ(velmora.RunScript("wait-frames 2\n", "--link 'calyra://?scenarioID=42'"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Deeplink activation: scenarioID=42"));
    EXPECT_THAT(velmora.output, HasSubstr("scenario 42 opens once it is"));

    EXPECT_EQ(velmora.RunScript("wait-frames 2\n", "--link 'calyra://?scenarioID=abc'"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Deeplink activation: scenarioID=abc"));
    EXPECT_THAT(velmora.output, HasSubstr("Displaying Error Message "));

    EXPECT_EQ(velmora.RunScript("wait-frames 2\n", "--link"), 2);
    EXPECT_THAT(velmora.output, HasSubstr("Option --link needs a value."));
}

} // namespace
} // namespace Testing
