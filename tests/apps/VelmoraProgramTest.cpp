#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::HasSubstr;

// The real program, headless, following a script in the shipped first scene.
TEST(VelmoraProgramTest, AScriptThatPassesExitsZeroWithASummaryAndAFailingOneNamesItsLine) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    VelmoraProgram velmora("program");
    EXPECT_EQ(velmora.RunScript("# the first scene\nwait-frames 2\nexpect-active Managers\npress escape\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("script.txt passed: 3 steps in 4 frames (0.07 s)."));

    EXPECT_EQ(velmora.RunScript("wait 0.1\nexpect-active Nobody timeout=0.5\n"), 1) << velmora.output;
    EXPECT_THAT(velmora.output,
                HasSubstr("script.txt:2: step 'expect-active Nobody timeout=0.5' failed: timed out after "
                          "0.5 s waiting for \"Nobody\" to be active (there is no object \"Nobody\" in the "
                          "loaded scenes)"));

    EXPECT_EQ(velmora.RunScript("jump\n"), 1) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("script.txt:1: unknown step 'jump'"));
}

// The shipped first scene reaches its first screen and says so.
TEST(VelmoraProgramTest, TheProgramReachesItsFirstMenuAndReportsItAtTheEnd) {
    VelmoraProgram velmora("first-screen");
    EXPECT_EQ(
        velmora.RunScript("wait-menu Velmora.WebLoginMenu timeout=5\nexpect-active Game System/Managers\n"),
        0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("The game system Game System is now loaded."));
    EXPECT_THAT(velmora.output, HasSubstr("Velmora: open menu Velmora.WebLoginMenu"));
}

} // namespace
} // namespace Testing
