/*
 * Runs the built program as a separate process and judges it by its exit code and the text it
 * printed. Each test makes its own VelmoraProgram, whose folder its runs share, while the captured
 * output belongs to the latest run, so checks on it must come before the next run. Exit code 0
 * means the run succeeded, 1 that a script or the start failed, and 2 that the command line was
 * refused.
 */
#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

using ::testing::HasSubstr;

// The real program, headless, following a script in the shipped first scene.
TEST(VelmoraProgramTest, AScriptThatPassesExitsZeroWithASummaryAndAFailingOneNamesItsLine) {
    // ASSERT ends the test here when there is no program to run, instead of letting each run below
    // fail for that one reason.
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    VelmoraProgram velmora("program");
    EXPECT_EQ(velmora.RunScript("# the first scene\nwait-frames 2\nexpect-active Managers\npress escape\n"),
              0)
        << velmora.output;
    // The "#" line is not counted, which leaves 3 steps. The frame count and time are matched as
    // well, so a change in how many frames a step takes fails here.
    EXPECT_THAT(velmora.output, HasSubstr("script.txt passed: 3 steps in 4 frames (0.07 s)."));

    // The first step passes and the second can't, so the 2 in "script.txt:2" shows that the line
    // of the failing step is reported, not just the start of the script.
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

// The command line answers help and version, reads "--option=value", and refuses what can't run with
// the reason; a relative script path is read from the folder the program was started in.
TEST(VelmoraProgramTest, TheCommandLineExplainsItselfAndRefusesWhatCannotRun) {
    VelmoraProgram velmora("command-line");
    std::filesystem::create_directories(velmora.folder / "scripts");
    // The unnamed stream creates a zero-length file and closes it at the end of the statement,
    // before any run reads it.
    std::ofstream(velmora.folder / "empty.txt");
    std::ofstream(velmora.folder / "scripts" / "first.txt") << "wait-frames 1\n";
    // A plain file where the last case needs a parent folder, so creating "a-file/data" beneath it
    // must fail.
    std::ofstream(velmora.folder / "a-file") << "not a folder";
    // The trailing space lets each case append its own options directly.
    const std::string data = "--headless --data-dir '" VELMORA_SOURCE_DIR "/data' ";
    const struct {
        std::string arguments;
        std::string environment;
        int exitCode;
        // Matched as a part of the output, so "velmora 0." accepts any version that begins with 0.
        std::string says;
    } cases[] = {
        {"--help", "", 0, "usage: velmora [--headless]"},
        {"-h", "", 0, "--script FILE    follow a script of steps"},
        {"--version", "", 0, "velmora 0."},
        {"--bogus", "", 2, "velmora: Unknown option '--bogus'."},
        {"--headless=yes", "", 2, "Option --headless takes no value."},
        {data + "--frames 2 --script scripts/first.txt", "", 2,
         "Options --frames and --script can't be used together"},
        {data + "--script scripts", "", 1, "velmora: scripts: is a folder, not a script"},
        {data + "--script empty.txt", "", 1, "velmora: empty.txt: the script has no steps"},
        {data + "--script=scripts/first.txt", "", 0, "Script scripts/first.txt passed: 1 step"},
        {data + "--frames=1 --server=http://127.0.0.1:9/", "", 0,
         "Using the service at http://127.0.0.1:9/ from the command line."},
        // Without --headless and without a display the program runs headless all the same, and says so.
        {"--data-dir '" VELMORA_SOURCE_DIR "/data' --frames 1",
         "DISPLAY= WAYLAND_DISPLAY= VELMORA_DATA_DIR='" + velmora.dataFolder.string() + "'", 0,
         "Velmora: no display found; running headless."},
        {data + "--frames 1", "VELMORA_DATA_DIR='" + (velmora.folder / "a-file" / "data").string() + "'", 1,
         "/a-file/data\" can't be used: cannot create it: Not a directory"},
    };
    for (const auto& c : cases) {
        // All cases fail on the same two lines below; the trace tells which arguments were in use.
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(velmora.Run(c.arguments, c.environment), c.exitCode) << velmora.output;
        EXPECT_THAT(velmora.output, HasSubstr(c.says));
    }
}

// Saves killed in an earlier run left their temporary files; the program removes them as it starts.
TEST(VelmoraProgramTest, TemporaryFilesOfKilledSavesAreRemovedAtStart) {
    VelmoraProgram velmora("leftovers");
    const auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    // The leftovers differ from finished files by the leading dot and the ".tmp-" ending. This one
    // shares its timestamp with the finished log below, so a cleanup that matched on the timestamp
    // alone would delete both.
    const auto leftoverLog = velmora.dataFolder / "PlayerLogs" / ".20261229170000.tmp-Ab12Cd";
    const auto leftoverPrefs = velmora.dataFolder / ".device_prefs.json.tmp-x9Y8z7";
    const auto log = velmora.dataFolder / "PlayerLogs" / "20261229170000";
    // The array is never closed, as in a save cut off midway.
    write(leftoverLog, R"({"uid":"42_device_20261229170000","loggedActions":[)");
    write(leftoverPrefs, "{");
    write(log, R"({"uid":"42_device_20261229170000","serverReceived":false,"loggedActions":[]})");

    EXPECT_EQ(velmora.RunScript("wait-frames 1\n"), 0) << velmora.output;
    EXPECT_FALSE(std::filesystem::exists(leftoverLog));
    EXPECT_FALSE(std::filesystem::exists(leftoverPrefs));
    EXPECT_TRUE(std::filesystem::exists(log)) << "a finished log waits for its upload";
    EXPECT_THAT(velmora.output, HasSubstr(leftoverLog.string() + ", left by an interrupted save."));
}

} // namespace
} // namespace Testing
