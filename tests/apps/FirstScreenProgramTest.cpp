/*
 * Runs the built program through the shell with a two-step script, gathers all it prints, and
 * judges the run by exit status and two log lines.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// The real program, headless in the shipped first scene, reaches its first screen and says so.
TEST(FirstScreenProgramTest, TheProgramReachesItsFirstMenuAndReportsItAtTheEnd) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("velmora-first-screen-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "first-screen.txt";
    std::ofstream(script) << "wait-menu Velmora.WebLoginMenu timeout=5\nexpect-active Game System/Managers\n";
    // popen captures standard output alone, so 2>&1 adds the error stream.
    const std::string command = "VELMORA_DATA_DIR='" + (folder / "data").string() +
                                "' '" VELMORA_BINARY_DIR
                                "/apps/velmora/velmora' --headless --data-dir '" VELMORA_SOURCE_DIR
                                "/data' --script '" +
                                script.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[512];
    // Lines over 511 characters arrive in pieces and are joined again here.
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    // pclose waits for the program to exit, so the folder is removed only afterwards.
    const int status = pclose(pipe);
    std::filesystem::remove_all(folder);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_THAT(output, HasSubstr("The game system Game System is now loaded."));
    EXPECT_THAT(output, HasSubstr("Velmora: open menu Velmora.WebLoginMenu"));
}

} // namespace
